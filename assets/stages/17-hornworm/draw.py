#!/usr/bin/env python3
"""Writes stage 17's two drawings: the tinsmith's roof garden at night
(roof.svg) and the tin caterpillar who lives on it, with its moults
(hornworm.svg).

Everything is drawn where it stands on the roof, so that a clip placing a
piece at 0, 0 shows it in place. Run it again after an edit:

    python3 assets/stages/17-hornworm/draw.py
"""

import math
import os
import random

HERE = os.path.dirname(os.path.abspath(__file__))
INK = '#211d33'
TIN = ('#7fd6c8', '#4fa79b', '#c4f1e8')      # the caterpillar's plates: fill, shade, highlight
SHED = ('#c3e4dc', '#93bfb6', '#f2fbf8')     # a moult: the same plates, paler and thin
# The butterfly of every patch in town, as on the protagonist's coat.
BUTTERFLY = 'M0 0C-4-12-17-12-14-2-13 2-6 1-6 1-13 4-8 13 0 4 8 13 13 4 6 1 6 1 13 2 14-2 17-12 4-12 0 0z'

HEAD = '''<svg xmlns="http://www.w3.org/2000/svg" viewBox="-100 -150 840 1420" width="840" height="1420">
<!-- %s -->
<defs>
  <filter id="hand" x="-20%%" y="-20%%" width="140%%" height="140%%"><feTurbulence baseFrequency=".03" numOctaves="2" seed="17"/><feDisplacementMap in="SourceGraphic" scale="3.5" xChannelSelector="R" yChannelSelector="G"/></filter>
%s
</defs>
<g stroke="#211d33" stroke-width="3" stroke-linejoin="round" stroke-linecap="round">
%s</g>
</svg>
'''


def piece(name, body, hidden=False, extra=''):
    return '<g id="%s" class="piece" filter="url(#hand)"%s%s>\n%s\n</g>\n' % (
        name, ' display="none"' if hidden else '', extra, body)


def butterfly(x, y, scale=1.0, rot=0, fill=TIN[0], sw=1.8, extra=''):
    return '<path d="%s" transform="translate(%g %g) rotate(%g) scale(%g)" fill="%s" stroke-width="%g"%s/>' % (
        BUTTERFLY, x, y, rot, scale, fill, sw / scale, extra)


# ---------------------------------------------------------------- the roof

def sky():
    rnd = random.Random(17)
    out = ['<path d="M-100 -150h840v760h-840z" fill="url(#sky)" stroke="none"/>']
    for _ in range(70):
        x, y = rnd.uniform(-100, 740), rnd.uniform(-150, 420)
        r = rnd.choice([1.2, 1.6, 2.2])
        out.append('<circle cx="%.1f" cy="%.1f" r="%g" fill="#f3e9d2" stroke="none" opacity="%.2f"/>' % (
            x, y, r, rnd.uniform(.35, .9)))
    for x, y in ((80, 40), (560, 10), (250, -60)):
        out.append('<path d="M%g %gl3 9 9 3-9 3-3 9-3-9-9-3 9-3z" fill="#f3e9d2" stroke="none" opacity=".85"/>' % (x, y - 12))
    # the moon and its halo, over the middle of the roof
    out.append('<circle cx="430" cy="262" r="150" fill="url(#halo)" stroke="none"/>')
    out.append('<circle cx="430" cy="262" r="62" fill="#f6ecc8"/>')
    out.append('<path d="M392 230q10-8 20-2M452 300q14-4 18-16M440 226a8 8 0 1 0 1 0z" fill="none" stroke="#d9cc9e" stroke-width="3"/>')
    out.append('<circle cx="406" cy="286" r="9" fill="#e8dcae" stroke="none"/><circle cx="462" cy="250" r="6" fill="#e8dcae" stroke="none"/>')
    # thin clouds
    out.append('<path d="M-100 120q60-18 120-6t110-4 80 8v10h-310z" fill="#3b4370" stroke="none" opacity=".7"/>')
    out.append('<path d="M520 60q40-14 90-4t130 0v12h-220z" fill="#3b4370" stroke="none" opacity=".7"/>')
    return ''.join(out)


def town():
    """The drowned town beyond the parapet: roofs, a tower, the marsh water."""
    out = ['<path d="M-100 470h840v110h-840z" fill="#2c3558" stroke="none"/>']
    rnd = random.Random(7)
    x = -100
    while x < 740:
        w = rnd.randint(36, 70)
        h = rnd.randint(20, 64)
        top = 500 - h
        if rnd.random() < .5:
            out.append('<path d="M%d 520V%dl%g -22 %g 22V520z" fill="#26304f"/>' % (x, top, w / 2, w / 2))
        else:
            out.append('<path d="M%d 520V%dh%dV520z" fill="#2a3354"/>' % (x, top, w))
        if rnd.random() < .35:
            out.append('<rect x="%d" y="%d" width="7" height="9" fill="#6b6a7a" stroke="none"/>' % (x + w // 3, top + 14))
        x += w + rnd.randint(-6, 6)
    # the clock tower on the left, the whale's mooring post on the right
    out.append('<path d="M150 520V392h40v128z" fill="#2a3354"/><path d="M144 396l26-40 26 40z" fill="#26304f"/>'
               '<circle cx="170" cy="420" r="11" fill="#c9bd8f" stroke-width="2.5"/><path d="M170 420v-7M170 420l5 3" stroke-width="2"/>')
    out.append('<path d="M-100 512h840v70h-840z" fill="#3a4a78" stroke="none"/>')
    out.append('<path d="M350 520q80 6 160 0M380 536q50 4 100 0M400 552q30 3 60 0" fill="none" stroke="#f6ecc8" stroke-width="3" opacity=".55"/>')
    out.append('<path d="M-60 530q40-4 80 0M600 540q40-4 80 0" fill="none" stroke="#8fa0c8" stroke-width="2" opacity=".5"/>')
    return ''.join(out)


def town_lights():
    """Long ago, while people still lived in the town: a lit window in every house."""
    out = []
    rnd = random.Random(7)
    x = -100
    while x < 740:
        w = rnd.randint(36, 70)
        h = rnd.randint(20, 64)
        top = 500 - h
        rnd.random()
        lit = rnd.random() < .35
        for k in range(1 + (w > 55)):
            out.append('<rect x="%d" y="%d" width="7" height="9" fill="#ffd98a" stroke="none"/>' % (x + w // 3 + 20 * k, top + 14))
        x += w + rnd.randint(-6, 6)
    out.append('<rect x="164" y="446" width="12" height="16" fill="#ffd98a" stroke-width="2"/>')
    return ''.join(out)


def roof():
    """The flat tin roof, its seams running towards the viewer, and the low brick parapet."""
    out = ['<path d="M-100 600h840v670h-840z" fill="#4b5575" stroke="none"/>']
    for i in range(-6, 16):
        x0 = 40 * i
        x1 = 320 + (x0 - 320) * 3.2
        out.append('<path d="M%g 600L%g 1270" stroke="#3a4260" stroke-width="3"/>' % (x0, x1))
        out.append('<path d="M%g 600L%g 1270" stroke="#6a7596" stroke-width="1.5" opacity=".6"/>' % (x0 + 3, x1 + 9))
    for y in (660, 760, 900, 1080):
        out.append('<path d="M-100 %dh840" stroke="#3a4260" stroke-width="2" opacity=".7"/>' % y)
    # moonlight laid across the tin
    out.append('<path d="M300 600h260l120 670h-500z" fill="#f6ecc8" stroke="none" opacity=".07"/>')
    # the parapet: bricks and a coping stone
    out.append('<path d="M-100 560h840v44h-840z" fill="#7a4a3e"/>')
    for row, y in enumerate((564, 584)):
        off = 0 if row == 0 else 22
        for x in range(-100 - off, 760, 44):
            out.append('<rect x="%d" y="%d" width="40" height="16" rx="2" fill="%s" stroke="#4e2e28" stroke-width="1.5"/>' % (
                x, y, '#8a5646' if (x // 44 + row) % 3 else '#7d4c3f'))
    out.append('<path d="M-100 552h840v12h-840z" fill="#a3998a"/><path d="M-100 555h840" stroke="#cfc6b4" stroke-width="2"/>')
    out.append('<path d="M-100 604h840v10h-840z" fill="#2c3250" stroke="none" opacity=".7"/>')
    return ''.join(out)


def chimneys():
    out = []
    # the left chimney, tall, with a ledge halfway up
    out.append('<path d="M-100 150h176v460h-176z" fill="#8a5646"/>')
    for y in range(160, 600, 22):
        off = 0 if (y // 22) % 2 else 24
        for x in range(-100 - off, 76, 48):
            x0, x1 = max(x, -100), min(x + 44, 74)
            if x1 > x0:
                out.append('<rect x="%d" y="%d" width="%d" height="18" rx="2" fill="%s" stroke="#4e2e28" stroke-width="1.5"/>' % (
                    x0, y, x1 - x0, '#94604e' if (x // 48 + y // 22) % 3 else '#7d4c3f'))
    out.append('<path d="M40 150h36v460h-36z" fill="#5e3a32" stroke="none" opacity=".55"/>')
    out.append('<path d="M-100 130h190v26h-190z" fill="#6c6a74"/><path d="M-100 134h186" stroke="#9c99a4" stroke-width="2"/>')
    out.append('<path d="M-40 130v-40h40v40M20 130v-30h34v30" fill="#5a5862"/>')
    out.append('<path d="M-28 80q-10-30 10-50t0-50M34 92q12-22-4-44" fill="none" stroke="#cfd3e0" stroke-width="6" opacity=".25"/>')
    # its ledge
    out.append('<path d="M-100 392h200v16h-200z" fill="#a3998a"/><path d="M-100 395h198" stroke="#cfc6b4" stroke-width="2"/>')
    out.append('<path d="M-100 408h200v6h-200z" fill="#211d33" stroke="none" opacity=".4"/>')
    # the tinsmith's snips on a nail
    out.append('<circle cx="30" cy="452" r="4" fill="#6c6a74" stroke-width="2"/>'
               '<path d="M22 458q-14 10-10 24t14 4zM38 458q14 10 10 24t-14 4z" fill="#a8463f"/>'
               '<path d="M24 484l8 60 2-58M36 484l-6 60-2-58" fill="#c8ccd8" stroke-width="2.5"/>'
               '<circle cx="30" cy="488" r="3" fill="#b98a4a" stroke-width="1.5"/>')
    # the right chimney, short and squat, at the back
    out.append('<path d="M636 360h110v250h-110z" fill="#7d4c3f"/>')
    for y in range(366, 600, 22):
        out.append('<path d="M636 %dh110" stroke="#4e2e28" stroke-width="1.5"/>' % y)
    out.append('<path d="M626 346h130v20h-130z" fill="#6c6a74"/>')
    return ''.join(out)


def crate():
    """A crate of flower pots on the chimney's ledge, a sprig of tin herbs in one."""
    out = ['<path d="M-96 340h86v52h-86z" fill="#8a6a48"/><path d="M-96 356h86M-96 374h86" stroke="#5f4631" stroke-width="2"/>',
           '<path d="M-78 340l-6-34h40l-6 34z" fill="#b0654a"/><path d="M-86 306h44v8h-44z" fill="#c27457"/>',
           '<path d="M-64 306q-6-24-20-30M-64 306q2-26 14-34M-64 306q-14-12-26-8" fill="none" stroke="#6e8f77" stroke-width="4"/>',
           '<ellipse cx="-84" cy="276" rx="8" ry="4" fill="#8fb39a" stroke-width="2"/><ellipse cx="-50" cy="272" rx="8" ry="4" fill="#8fb39a" stroke-width="2"/>',
           '<path d="M-38 340l-4-22h28l-4 22z" fill="#a65a43"/><path d="M-44 318h32v6h-32z" fill="#b8694d"/>']
    return ''.join(out)


def line():
    """The clothesline from the left chimney to a pole on the right, with pegs."""
    out = ['<path d="M612 610V226" stroke-width="12"/><path d="M612 610V226" stroke="#8a6a48" stroke-width="7"/>',
           '<path d="M600 232h26" stroke-width="7"/><circle cx="612" cy="226" r="6" fill="#b98a4a"/>',
           '<circle cx="74" cy="236" r="7" fill="#b98a4a"/>',
           '<path d="M74 236Q340 262 606 234" fill="none" stroke="#e7ddc6" stroke-width="2.5"/>']
    for x in (150, 200, 250, 590):
        t = (x - 74) / (606 - 74)
        y = (1 - t) ** 2 * 236 + 2 * t * (1 - t) * 262 + t * t * 234
        out.append('<path d="M%g %gh8v22h-8z" fill="#c9a06a" stroke-width="2"/>' % (x - 4, y - 6))
    return ''.join(out)


def bed():
    """The wooden bed of tin cabbages, and the trowel stuck in its soil."""
    out = ['<ellipse cx="430" cy="690" rx="200" ry="14" fill="#211d33" stroke="none" opacity=".4"/>',
           '<path d="M236 600h388v86h-388z" fill="#7a5238"/>',
           '<path d="M236 622h388M236 650h388" stroke="#5a3c2a" stroke-width="2"/>',
           '<path d="M236 600h388v8h-388z" fill="#9c6c48"/>',
           '<path d="M240 604q190-14 380 0v6h-380z" fill="#3e2e28" stroke="none"/>',
           '<path d="M262 612v70M598 612v70" stroke="#5a3c2a" stroke-width="3"/>',
           '<circle cx="262" cy="616" r="3" fill="#b98a4a" stroke-width="1.5"/><circle cx="598" cy="616" r="3" fill="#b98a4a" stroke-width="1.5"/>']
    # the trowel
    out.append('<path d="M594 600l22-54" stroke-width="7"/><path d="M594 600l22-54" stroke="#8a6a48" stroke-width="3.5"/>'
               '<path d="M588 612l-8 22 18 4 6-22z" fill="#9aa3b4" stroke-width="2.5"/>')
    return ''.join(out)


def cabbage(cx, cy, r, lit=1.0):
    """A tin cabbage: riveted leaves folded round a tight heart."""
    out = ['<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="#5c7f63"/>' % (cx, cy, r * 1.15, r * .8)]
    for k in range(7):
        a = math.pi * (k / 6.0)
        lx = cx - math.cos(a) * r * .9
        ly = cy - math.sin(a) * r * .35
        out.append('<path d="M%g %gq%g %g %g %gq%g %g %g %gz" fill="%s"/>' % (
            cx, cy + r * .2, (lx - cx) * .2, -r * .9, lx - cx, ly - cy - r * .1,
            -(lx - cx) * .3, r * .5, -(lx - cx), -(ly - cy) + r * .3, '#6f9a74' if k % 2 else '#7fa983'))
    out.append('<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="#9cc29a"/>' % (cx, cy - r * .2, r * .55, r * .45))
    out.append('<path d="M%g %gq%g %g %g 0" fill="none" stroke="#5c7f63" stroke-width="2.5"/>' % (
        cx - r * .4, cy - r * .15, r * .4, -r * .3, r * .8))
    out.append('<path d="M%g %gq%g %g %g 0" fill="none" stroke="#c6e0bd" stroke-width="3" opacity=".8"/>' % (
        cx - r * .35, cy - r * .45, r * .3, -r * .18, r * .55))
    for k in range(5):
        a = math.pi * (.15 + .7 * k / 4)
        out.append('<circle cx="%g" cy="%g" r="2.6" fill="#b98a4a" stroke-width="1.2"/>' % (
            cx - math.cos(a) * r * .95, cy + r * .1 - math.sin(a) * r * .2))
    return ''.join(out)


def cabbages():
    return cabbage(296, 610, 44) + cabbage(572, 612, 40)


def big_cabbage():
    return cabbage(452, 586, 98)


def can():
    """The watering can on the roof, its long spout reaching up to the left."""
    return ('<ellipse cx="332" cy="760" rx="58" ry="9" fill="#211d33" stroke="none" opacity=".45"/>'
            '<path d="M294 760l6-74h64l6 74z" fill="#8d97ae"/><path d="M348 688h16l6 72h-16z" fill="#6b7590" stroke="none"/>'
            '<path d="M296 706h72M297 734h71" stroke="#5e6882" stroke-width="2"/>'
            '<path d="M300 704L254 654" stroke-width="13"/><path d="M300 704L254 654" stroke="#8d97ae" stroke-width="7"/>'
            '<path d="M242 642l20-4 4 20z" fill="#6b7590"/>'
            '<path d="M312 686q20-40 44 0" fill="none" stroke-width="8"/><path d="M312 686q20-40 44 0" fill="none" stroke="#8d97ae" stroke-width="4"/>'
            '<path d="M304 700v52" stroke="#c8d0e0" stroke-width="3" opacity=".6"/>')


def barrel():
    """The rain barrel at the right, its hoops of tin."""
    return ('<ellipse cx="586" cy="784" rx="70" ry="10" fill="#211d33" stroke="none" opacity=".45"/>'
            '<path d="M532 636q-10 74 0 146h108q10-72 0-146z" fill="#7a5238"/>'
            '<path d="M612 636q10 74 0 146h28q10-72 0-146z" fill="#5a3c2a" stroke="none"/>'
            '<path d="M530 662h112M527 712h118M530 760h112" stroke-width="7"/>'
            '<path d="M530 662h112M527 712h118M530 760h112" stroke="#8d97ae" stroke-width="3.5"/>'
            '<ellipse cx="586" cy="636" rx="54" ry="10" fill="#3a4a78"/>'
            '<path d="M560 634q20-4 40 2" fill="none" stroke="#f6ecc8" stroke-width="2" opacity=".7"/>'
            '<path d="M556 650v120M568 650v124M600 650v124" stroke="#5a3c2a" stroke-width="2"/>')


def near():
    """The near things: a gutter at the roof's front edge and tin weeds in its corners."""
    out = ['<path d="M-100 1180h840v90h-840z" fill="#3a4260"/><path d="M-100 1180h840" stroke="#8d97ae" stroke-width="5"/>']
    for x, h, flip in ((-70, 180, 1), (-20, 120, 1), (690, 170, -1), (650, 110, -1)):
        out.append('<path d="M%g 1190q%g %g %g %g" fill="none" stroke-width="9"/>' % (x, 20 * flip, -h * .6, 40 * flip, -h))
        out.append('<path d="M%g 1190q%g %g %g %g" fill="none" stroke="#5c7f63" stroke-width="5"/>' % (x, 20 * flip, -h * .6, 40 * flip, -h))
        out.append('<ellipse cx="%g" cy="%g" rx="16" ry="7" fill="#6f9a74" transform="rotate(%d %g %g)"/>' % (
            x + 40 * flip, 1190 - h, -30 * flip, x + 40 * flip, 1190 - h))
    return ''.join(out)


def glow():
    return '<ellipse cx="110" cy="560" rx="240" ry="300" fill="url(#lamp)" stroke="none"/>'


def spots():
    """The moonlight through the spread moult's holes, fallen on the roof in front of the bed."""
    out = []
    for x, y, s, r in ((330, 716, 1.3, -12), (380, 730, 1.5, 6), (436, 714, 1.3, -4), (488, 732, 1.45, 10), (528, 712, 1.2, -8)):
        out.append(butterfly(x, y, s, r, '#fbf1c6', 0, ' stroke="none" opacity=".55"'))
    return ''.join(out)


def drawing_roof():
    defs = ('<linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#151a36"/>'
            '<stop offset=".7" stop-color="#2c3462"/><stop offset="1" stop-color="#44497a"/></linearGradient>\n'
            '<radialGradient id="halo"><stop offset=".35" stop-color="#f6ecc8" stop-opacity=".45"/>'
            '<stop offset="1" stop-color="#f6ecc8" stop-opacity="0"/></radialGradient>\n'
            '<radialGradient id="lamp"><stop stop-color="#ffd98a" stop-opacity=".32"/><stop offset=".6" stop-color="#ffc66b" stop-opacity=".1"/>'
            '<stop offset="1" stop-color="#ffc66b" stop-opacity="0"/></radialGradient>')
    body = (piece('hornworm_sky', sky()) + piece('hornworm_town', town()) + piece('hornworm_roof', roof()) +
            piece('hornworm_chimneys', chimneys()) + piece('hornworm_crate', crate()) + piece('hornworm_line', line()) +
            piece('hornworm_bed', bed()) + piece('hornworm_cabbages', cabbages()) +
            piece('hornworm_big_cabbage', big_cabbage()) + piece('hornworm_can', can()) +
            piece('hornworm_barrel', barrel()) + piece('hornworm_near', near()) + piece('hornworm_glow', glow()) +
            piece('hornworm_spots', spots(), hidden=True) +
            piece('hornworm_long_ago', town_lights(), hidden=True))
    return HEAD % ('Stage 17\'s place: the flat tin roof of the tinsmith\'s at night, a kitchen garden of tin cabbages '
                   'under the moon, the drowned town beyond the parapet. Hidden: the moonlight through the spread '
                   'moult\'s holes, fallen on the roof.', defs, body)


# ---------------------------------------------------------------- the caterpillar

# Its five segments, tail first, and its head, as it lies along the top of the big cabbage.
SEGS = [(540, 506, 24), (508, 496, 29), (472, 490, 32), (436, 492, 33), (402, 500, 32)]
HEADC = (362, 494, 40)


def segment(cx, cy, r, pal, rivets=True, split=False):
    f, s, h = pal
    out = ['<path d="M%g %gq%g %g %g 0" fill="none" stroke="#5a3c2a" stroke-width="6"/>' % (cx - r * .5, cy + r * .95, r * .5, r * .35, r),
           '<circle cx="%g" cy="%g" r="%g" fill="%s"/>' % (cx, cy, r, f),
           '<path d="M%g %ga%g %g 0 0 0 %g 0z" fill="%s" stroke="none"/>' % (cx - r * .92, cy + r * .35, r * .92, r * .62, r * 1.84, s),
           '<path d="M%g %gq%g %g %g 0" fill="none" stroke="%s" stroke-width="4" opacity=".9"/>' % (
               cx - r * .55, cy - r * .5, r * .45, -r * .32, r * .9, h),
           '<circle cx="%g" cy="%g" r="%g" fill="none"/>' % (cx, cy, r),
           '<path d="M%g %gv%g" stroke="%s" stroke-width="2.5"/>' % (cx - r * .55, cy - r * .7, r * 1.4, s)]
    if rivets:
        out.append('<circle cx="%g" cy="%g" r="3" fill="#b98a4a" stroke-width="1.3"/><circle cx="%g" cy="%g" r="3" fill="#b98a4a" stroke-width="1.3"/>' % (
            cx + r * .15, cy - r * .25, cx + r * .35, cy + r * .25))
    if split:
        out.append('<path d="M%g %gl%g %g %g %g %g %g" fill="none" stroke-width="3.5"/>' % (
            cx - r * .6, cy - r * .82, r * .35, r * .12, r * .35, -r * .14, r * .5, r * .1))
    return ''.join(out)


def legs(pal):
    return ''.join('<path d="M%g %gv12" stroke-width="7"/><path d="M%g %gv11" stroke="#2f5f5a" stroke-width="3"/>' % (
        cx, cy + r * .8, cx, cy + r * .8) for cx, cy, r in SEGS)


def horn():
    cx, cy, r = SEGS[0]
    return ('<path d="M%g %gq10-20 26-34" fill="none" stroke-width="9"/><path d="M%g %gq10-20 26-34" fill="none" stroke="#b98a4a" stroke-width="5"/>'
            '<circle cx="%g" cy="%g" r="4.5" fill="#a8463f" stroke-width="2"/>') % (cx + 4, cy - r * .8, cx + 4, cy - r * .8, cx + 30, cy - r * .8 - 34)


def body():
    return ('<ellipse cx="460" cy="534" rx="110" ry="10" fill="#211d33" stroke="none" opacity=".35"/>' + legs(TIN) + horn() +
            ''.join(segment(cx, cy, r, TIN) for cx, cy, r in SEGS))


def head_shell(pal, hollow=False):
    cx, cy, r = HEADC
    f, s, h = pal
    out = ['<path d="M%g %gq-14-26-30-30" fill="none" stroke-width="3.5"/><circle cx="%g" cy="%g" r="6" fill="#b98a4a" stroke-width="2"/>' % (
               cx - 10, cy - r + 4, cx - 40, cy - r - 26),
           '<path d="M%g %gq8-28 24-34" fill="none" stroke-width="3.5"/><circle cx="%g" cy="%g" r="6" fill="#b98a4a" stroke-width="2"/>' % (
               cx + 14, cy - r + 4, cx + 38, cy - r - 30),
           '<circle cx="%g" cy="%g" r="%g" fill="%s"/>' % (cx, cy, r, f),
           '<path d="M%g %ga%g %g 0 0 0 %g 0z" fill="%s" stroke="none"/>' % (cx - r * .94, cy + r * .3, r * .94, r * .66, r * 1.88, s),
           '<path d="M%g %gq%g %g %g %g" fill="none" stroke="%s" stroke-width="4"/>' % (cx - r * .6, cy - r * .45, r * .3, -r * .35, r * .75, -r * .4, h),
           '<circle cx="%g" cy="%g" r="%g" fill="none"/>' % (cx, cy, r)]
    if hollow:
        out.append('<ellipse cx="%g" cy="%g" rx="7" ry="9" fill="#2f4f4a" stroke-width="2"/><ellipse cx="%g" cy="%g" rx="7" ry="9" fill="#2f4f4a" stroke-width="2"/>' % (
            cx - 16, cy - 4, cx + 12, cy - 4))
    return ''.join(out)


def head():
    cx, cy, r = HEADC
    return (head_shell(TIN) +
            '<ellipse cx="%g" cy="%g" rx="8" ry="5" fill="#e8958a" stroke="none" opacity=".8"/>' % (cx - 28, cy + 14) +
            '<ellipse cx="%g" cy="%g" rx="8" ry="5" fill="#e8958a" stroke="none" opacity=".8"/>' % (cx + 22, cy + 14) +
            '<path d="M%g %gq6 5 12 0" fill="none" stroke-width="2.5"/>' % (cx - 8, cy + 18))


def eyes(kind):
    cx, cy, r = HEADC
    if kind == 'open':
        return ('<ellipse cx="%g" cy="%g" rx="7" ry="11" fill="#211d33" stroke="none"/><ellipse cx="%g" cy="%g" rx="7" ry="11" fill="#211d33" stroke="none"/>'
                '<circle cx="%g" cy="%g" r="2.8" fill="#f3e9d2" stroke="none"/><circle cx="%g" cy="%g" r="2.8" fill="#f3e9d2" stroke="none"/>') % (
                    cx - 16, cy - 2, cx + 12, cy - 2, cx - 14, cy - 7, cx + 14, cy - 7)
    if kind == 'shut':
        return '<path d="M%g %gq7 5 14 0M%g %gq7 5 14 0" fill="none" stroke-width="3.5"/>' % (cx - 23, cy, cx + 5, cy)
    # sulky: lids half down
    return ('<path d="M%g %ga7 7 0 0 0 14 0z" fill="#211d33" stroke="none"/><path d="M%g %ga7 7 0 0 0 14 0z" fill="#211d33" stroke="none"/>'
            '<path d="M%g %gh16M%g %gh16" stroke-width="3"/>') % (cx - 23, cy, cx + 5, cy, cx - 24, cy, cx + 4, cy)


def moult_chain(pal=SHED, hollow=True):
    """The caterpillar's old skin: the same plates, emptied, split along the back."""
    return (''.join(segment(cx, cy, r, pal, rivets=False, split=True) for cx, cy, r in SEGS) +
            head_shell(pal, hollow))


def crumpled(cx, cy, s, rot, squash=.55):
    """A moult crushed into a wad: its plates folded over and creased."""
    t = 'translate(%g %g) rotate(%g) scale(%g %g) translate(-450 -498)' % (cx, cy, rot, s, s * squash)
    creases = ('<path d="M%g %gl12 8 -6 10 14 6M%g %gl-10 10 8 6" fill="none" stroke="#4f7f78" stroke-width="2.5"/>' % (
        cx - 20 * s * 2, cy - 6, cx + 14 * s * 2, cy - 4))
    return '<g transform="%s">%s</g>%s' % (t, moult_chain(), creases)


def spread():
    """The big moult hung out flat on the line, in front of the moon: butterflies cut out along its back."""
    out = ['<path d="M300 246Q430 262 562 244l4 30q-4 40 -10 62 -60 14 -126 10 -66 4 -126 -10 -8 -24 -6 -62z" fill="%s" opacity=".92"/>' % SHED[0],
           '<path d="M298 300q132 22 266 0l-8 36q-60 14 -126 10 -66 4 -126 -10z" fill="%s" stroke="none" opacity=".8"/>' % SHED[1]]
    for x in (340, 386, 432, 478, 524):
        out.append('<path d="M%d 254q-4 44 2 88" fill="none" stroke="%s" stroke-width="3"/>' % (x, SHED[1]))
    out.append('<path d="M310 262q120 14 244 -2" fill="none" stroke="%s" stroke-width="4"/>' % SHED[2])
    # rivet holes along the lower edge, which were there from the start
    for x in range(318, 550, 22):
        out.append('<circle cx="%d" cy="%d" r="2.6" fill="#2f4f4a" stroke="none"/>' % (x, 326 + (x % 3)))
    # the cut butterflies, moon-bright where the light comes through
    for x, y, rot in ((342, 286, -8), (386, 290, 6), (432, 288, -4), (478, 290, 8), (522, 284, -6)):
        out.append(butterfly(x, y, 1.35, rot, '#fbf1c6', 2.2))
    # the head end, hanging down on the left, its empty eyes
    out.append('<path d="M300 246q-26 10 -24 44 4 30 26 40" fill="%s"/>' % SHED[0])
    out.append('<ellipse cx="288" cy="286" rx="5" ry="7" fill="#2f4f4a" stroke-width="2"/>')
    # pegs holding it
    for x in (318, 430, 548):
        out.append('<path d="M%d 238h9v26h-9z" fill="#c9a06a" stroke-width="2"/>' % (x - 4))
    return ''.join(out)


def drawing_worm():
    cx, cy, r = HEADC
    body_ = (piece('hornworm_body', body()) +
             piece('hornworm_head', head() + piece('hornworm_eyes', eyes('open')) +
                   piece('hornworm_eyes_shut', eyes('shut'), hidden=True)) +
             # the three hidden moults of the first question, crumpled where it pushed them
             piece('hornworm_moult_s', crumpled(42, 380, .3, -6)) +
             piece('hornworm_moult_m', crumpled(262, 676, .42, 48, .7)) +
             piece('hornworm_moult_l', crumpled(500, 742, .72, -6, .5)) +
             piece('hornworm_moult_spread', spread(), hidden=True) +
             # the after: the old skin as it comes off, then wadded in the corner among older ones
             piece('hornworm_skin', '<g>%s</g>' % moult_chain(), hidden=True) +
             piece('hornworm_wad', crumpled(0, 0, .5, 0), hidden=True) +
             piece('hornworm_old_wads', crumpled(472, 758, .36, 14) + crumpled(520, 770, .3, -20), hidden=True))
    return HEAD % ('Stage 17\'s tin caterpillar on its cabbage: five turquoise segments with brass rivets, a horn on '
                   'its tail, its head with the eyes inside it. Its moults: three crumpled where it hid them; hidden, '
                   'the big one spread on the line, the skin coming off and wadded in the after.', '', body_)


if __name__ == '__main__':
    for name, text in (('roof.svg', drawing_roof()), ('hornworm.svg', drawing_worm())):
        with open(os.path.join(HERE, name), 'w', encoding='utf-8') as f:
            f.write(text)
