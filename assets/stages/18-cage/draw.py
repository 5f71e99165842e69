#!/usr/bin/env python3
"""Writes stage 18's drawings: the bear house of the old zoo at night
(cage.svg), the iron bear who lives in its cage (bear.svg), the wolf
(wolf.svg) and the card and map pictures (pictures.svg).

The room and the bear are drawn where they stand, so that a clip placing a
piece at 0, 0 shows it in place; the wolf is drawn with its feet on the
origin, facing right, and the clips place it. Run it again after an edit:

    python3 assets/stages/18-cage/draw.py
"""

import math
import os
import random

HERE = os.path.dirname(os.path.abspath(__file__))
INK = '#211d33'
PATCH = ('<path d="M0 0C-4-12-17-12-14-2-13 2-6 1-6 1-13 4-8 13 0 4 8 13 13 4 6 1 6 1 13 2 14-2 17-12 4-12 0 0z" '
         'fill="#7fd6c8" stroke-width="1.8"/>')

HEAD = '''<svg xmlns="http://www.w3.org/2000/svg" viewBox="%s" width="%s" height="%s">
<!-- %s -->
<defs>
  <filter id="hand" x="-20%%" y="-20%%" width="140%%" height="140%%"><feTurbulence baseFrequency=".03" numOctaves="2" seed="18"/><feDisplacementMap in="SourceGraphic" scale="3.2" xChannelSelector="R" yChannelSelector="G"/></filter>
%s
</defs>
<g stroke="#211d33" stroke-width="3" stroke-linejoin="round" stroke-linecap="round">
%s</g>
</svg>
'''

ROOM_BOX = ('-100 -150 840 1420', 840, 1420)

# iron, stone and straw
IRON, IRON_D, IRON_L = '#4a5166', '#343a4c', '#8089a2'
STONE, STONE_D, STONE_L = '#706a7a', '#595364', '#8c8696'
STRAW, STRAW_D, STRAW_L = '#c49a52', '#9c7638', '#e2c27c'
BEAR, BEAR_D, BEAR_L = '#74808f', '#5a6574', '#a8b3c2'
FELT = '#a8463f'
MUZZLE = '#d8c8a4'
WOLF, WOLF_D, WOLF_L = '#8a8478', '#6a6458', '#b4ad9c'
RUFF = '#7a4e34'
EYE = '#f2c94c'


def piece(name, body, hidden=False, extra=''):
    return '<g id="%s" class="piece" filter="url(#hand)"%s%s>\n%s\n</g>\n' % (
        name, ' display="none"' if hidden else '', extra, body)


def plain(name, body, hidden=False, extra=''):
    return '<g id="%s" class="piece"%s%s>\n%s\n</g>\n' % (
        name, ' display="none"' if hidden else '', extra, body)


def arch(x):
    t = (x - 146) / 354.0
    return 252 - 144 * t * (1 - t)


def bar(x, y0, y1, w=9, tone=IRON):
    return ('<path d="M%g %gV%g" stroke-width="%g"/><path d="M%g %gV%g" stroke="%s" stroke-width="%g"/>'
            '<path d="M%g %gV%g" stroke="%s" stroke-width="1.6" opacity=".8"/>') % (
        x, y0, y1, w + 4, x, y0 + 1, y1 - 1, tone, w, x - w / 4, y0 + 6, y1 - 6, IRON_L)


# ---------------------------------------------------------------- the room

def wall(after=False):
    rnd = random.Random(18)
    out = ['<path d="M-100 -150h840v850h-840z" fill="#3b5064" stroke="none"/>']
    # the vault: plaster darkening upwards, two ribs curving down at the sides
    out.append('<path d="M-100 -150h840v260q-420-120-840 0z" fill="#2c3b50" stroke="none"/>')
    out.append('<path d="M-100 110q420-120 840 0" fill="none" stroke="#34485a" stroke-width="10" opacity=".8"/>')
    out.append('<path d="M-100 110q420-120 840 0" fill="none"/>')
    for x in (-20, 660):
        out.append('<path d="M%d 80v390" stroke="#1c2634" stroke-width="26" opacity=".6"/>' % x)
    # the keepers' old lamp on its chain, long unlit
    out.append('<path d="M120 -150V96" stroke-width="4"/><path d="M120 -150V96" stroke="#5a5f70" stroke-width="2" '
               'stroke-dasharray="4 4"/><path d="M98 96h44l-6 14h-32z" fill="#3a3f50"/><path d="M102 110h36l-4 34h-28z" '
               'fill="#4a5670"/><path d="M110 116v22M120 116v22M130 116v22" stroke="#2a3040" stroke-width="2"/>'
               '<path d="M104 144h32l-16 10z" fill="#3a3f50"/>')
    # cracks and damp in the plaster
    for (x, y) in ((40, 200), (520, 170), (600, 330), (110, 260)):
        out.append('<path d="M%d %dl12 18-6 14 14 20" fill="none" stroke="#1c2634" stroke-width="2"/>' % (x, y))
    # the glazed tiles of the dado, cool green, each a little different
    out.append('<path d="M-100 470h840v230h-840z" fill="#4f6e6a" stroke="none"/>')
    y = 474
    row = 0
    while y < 700:
        x = -100 - (row % 2) * 22
        while x < 740:
            tone = rnd.choice(['#5a7a74', '#60807a', '#56756f', '#66877f'])
            out.append('<rect x="%d" y="%d" width="40" height="28" rx="3" fill="%s" stroke="#2f4544" '
                       'stroke-width="2"/>' % (x + 2, y, tone))
            out.append('<path d="M%d %dh20" stroke="#7fa39a" stroke-width="2" opacity=".45"/>' % (x + 8, y + 6))
            x += 44
        y += 32
        row += 1
    out.append('<path d="M-100 468h840" stroke-width="8"/><path d="M-100 468h840" stroke="#6d8a84" stroke-width="4"/>')
    # where the wall meets the floor
    out.append('<path d="M-100 700h840" stroke-width="4"/>')
    if not after:
        # the salt bloom of old water along the foot of the wall
        out.append('<path d="M-100 700v-30q210 10 420-4t420 6v28z" fill="#283834" stroke="none" opacity=".6"/>')
    return ''.join(out)


def tide():
    """Old water on the wall outside the cage: a thick band of dried mud and weed where it reached
    highest, level with the top of the base, and fainter bands below it, one for each lower year."""
    out = []
    rnd = random.Random(7)

    def wavy(x0, x1, y, amp=3):
        pts = ['M%d %d' % (x0, y)]
        x = x0
        while x < x1:
            x += 16
            pts.append('Q%d %d %d %d' % (x - 8, y + rnd.choice((-amp, amp)), min(x, x1), y))
        return ''.join(pts)

    for (x0, x1) in ((-100, 140), (510, 740)):
        # the lower years: thinner brown bands with a pale rim of salt above each
        for (y, w) in ((686, 5), (668, 6), (650, 7)):
            d = wavy(x0, x1, y)
            out.append('<path d="%s" fill="none" stroke="#3a2a18" stroke-width="%d"/>' % (d, w + 3))
            out.append('<path d="%s" fill="none" stroke="#9a7446" stroke-width="%d"/>' % (d, w))
            out.append('<path d="%s" fill="none" stroke="#e4dcc0" stroke-width="1.6" opacity=".8" '
                       'transform="translate(0 -%g)"/>' % (d, w / 2 + 2.5))
        # the highest water: a broad band of mud, weed caught along its lower edge
        top, bot = 604, 632
        d_top = wavy(x0, x1, top, 4)
        d_bot = wavy(x0, x1, bot, 4)
        out.append('<path d="M%d %dH%dV%dH%dz" fill="#7a5a34" stroke="none"/>' % (x0, top, x1, bot, x0))
        out.append('<path d="%s" fill="none" stroke="#2e2214" stroke-width="5"/>' % d_top)
        out.append('<path d="%s" fill="none" stroke="#f0e8cc" stroke-width="2.5" '
                   'transform="translate(0 -4)"/>' % d_top)
        out.append('<path d="%s" fill="none" stroke="#b8905a" stroke-width="3" transform="translate(0 6)"/>'
                   % d_top)
        out.append('<path d="%s" fill="none" stroke="#2e2214" stroke-width="4"/>' % d_bot)
        # weed hanging from the band, dried where it was left
        x = x0 + 6
        while x < x1 - 4:
            h = rnd.randint(8, 26)
            bend = rnd.choice((-7, -4, -2, 2, 4, 7))
            out.append('<path d="M%d %dq%d %d %d %d" fill="none" stroke="#2f4a22" stroke-width="4.5"/>'
                       '<path d="M%d %dq%d %d %d %d" fill="none" stroke="#86a65a" stroke-width="2"/>' % (
                           x, bot - 2, bend, h / 2, bend / 2, h, x, bot - 2, bend, h / 2, bend / 2, h - 2))
            x += rnd.randint(10, 18)
        # drips of mud run down from the lower bands
        for k in range(4):
            dx = rnd.randint(x0 + 10, x1 - 10)
            out.append('<path d="M%d %dv%d" stroke="#4a3620" stroke-width="3" opacity=".8"/>' % (
                dx, rnd.choice((652, 670, 688)), rnd.randint(5, 9)))
    # a little weed in the wettest corner
    out.append('<path d="M10 700q-4-18 4-30M22 700q2-14 10-22M-6 700q-6-12 0-22" fill="none" stroke="#86a65a" '
               'stroke-width="3"/>')
    return ''.join(out)


def window(moon_y=205):
    return '<g transform="translate(%d 0)">%s</g>' % (WIN_DX, window_at(moon_y))


WIN_DX = 222


def window_at(moon_y):
    out = ['<path d="M252 300v-90a73 73 0 0 1 146 0v90z" fill="#1a2236"/>']
    out.append('<g clip-path="url(#cage_glass)"><rect x="250" y="130" width="150" height="180" fill="#2b3a62" '
               'stroke="none"/><rect x="250" y="240" width="150" height="70" fill="#3b4a78" stroke="none" '
               'opacity=".8"/>')
    out.append('<circle cx="354" cy="%d" r="20" fill="#f1e8c4" stroke="none"/><circle cx="364" cy="%d" r="17" '
               'fill="#2b3a62" stroke="none"/>' % (moon_y, moon_y - 6))
    for (x, y) in ((280, 180), (300, 226), (372, 250), (286, 264), (336, 160)):
        out.append('<circle cx="%d" cy="%d" r="1.8" fill="#f3e9d2" stroke="none"/>' % (x, y))
    # reeds of the marsh outside, and the water shining
    out.append('<path d="M258 300v-30q6-8 12 0v30M300 300v-22M310 300v-34M380 300v-26" fill="none" '
               'stroke="#1a2236" stroke-width="4"/>')
    out.append('<path d="M262 288h30M320 282h40M352 292h34" stroke="#8fa6d8" stroke-width="2" opacity=".7"/></g>')
    out.append('<path d="M252 300v-90a73 73 0 0 1 146 0v90z" fill="none" stroke-width="5"/>')
    out.append('<path d="M246 304v-94a79 79 0 0 1 158 0v94" fill="none" stroke="#4a5266" stroke-width="8"/>')
    out.append('<path d="M246 304v-94a79 79 0 0 1 158 0v94" fill="none"/>')
    for x in (286, 325, 364):
        out.append(bar(x, 140, 298, 6))
    out.append('<path d="M240 306h170" stroke-width="12"/><path d="M240 306h170" stroke="%s" stroke-width="7"/>' % STONE)
    return ''.join(out)


def doodle():
    """Chalk on the wall: a wolf's face, an arrow, and a bear behind bars."""
    c = 'fill="none" stroke="#e6e1d2" stroke-width="3" opacity=".85"'
    return ('<g %s transform="translate(8 -30) scale(.9)">'
            '<path d="M-4 340l10 30M36 340l-10 30M2 364q14-10 28 0q8 18-14 34q-22-16-14-34z"/>'
            '<path d="M10 376h2M22 376h2M14 388l2 4 2-4"/>'
            '<path d="M44 380h34M70 372l8 8-8 8"/>'
            '<path d="M92 352h52v58h-52zM105 352v58M118 352v58M131 352v58"/>'
            '<path d="M108 370a5 5 0 1 1 8 0M122 370a5 5 0 1 1 8 0M106 384q14 12 26 0"/>'
            '<path d="M-6 430q40 8 80-2M84 428q30 6 62-4" stroke-width="2.4"/>'
            '</g>') % c


def floor():
    rnd = random.Random(81)
    out = ['<path d="M-100 700h840v570h-840z" fill="#3a4656" stroke="none"/>']
    # flagstones in perspective
    for (y, h) in ((700, 34), (734, 46), (780, 62), (842, 84), (926, 110), (1036, 130), (1166, 110)):
        out.append('<path d="M-100 %dh840" stroke="#1d2430" stroke-width="3"/>' % y)
        n = 7
        for k in range(n + 1):
            xt = -100 + k * 840 / n + (y % 3) * 20
            xb = 320 + (xt - 320) * (1 + h / 500)
            out.append('<path d="M%g %dL%g %d" stroke="#1d2430" stroke-width="3"/>' % (xt, y, xb, y + h))
        out.append('<path d="M-100 %dh840" stroke="#3d4856" stroke-width="2" opacity=".6"/>' % (y + 4))
    # puddles that hold the moon's light
    for (cx, cy, rx, ry) in ((60, 820, 70, 14), (300, 900, 110, 20), (520, 1060, 90, 18), (120, 1130, 80, 16),
                             (440, 800, 50, 9)):
        out.append('<ellipse cx="%d" cy="%d" rx="%d" ry="%d" fill="#40576e" stroke="none" opacity=".85"/>' % (
            cx, cy, rx, ry))
        out.append('<path d="M%d %dq%d -4 %d 0" stroke="#9fb6cf" stroke-width="2" fill="none" opacity=".7"/>' % (
            cx - rx / 2, cy - ry / 4, rx / 2, rx))
    return ''.join(out)


def plinth():
    out = []
    # the top, seen from above, and the front face of big blocks
    out.append('<path d="M130 596h390l20 52h-430z" fill="%s"/>' % STONE_L)
    out.append('<path d="M110 648h430v78h-430z" fill="%s"/>' % STONE)
    out.append('<path d="M400 648h140v78h-140z" fill="%s" stroke="none"/>' % STONE_D)
    out.append('<path d="M110 648h430v78h-430z" fill="none"/>')
    for x in (200, 300, 400, 480):
        out.append('<path d="M%d 652v70" stroke="%s" stroke-width="2.5"/>' % (x, STONE_D))
    out.append('<path d="M114 654h420" stroke="#9a93a2" stroke-width="2" opacity=".7"/>')
    # a brass plate on the base, a paw stamped in it
    out.append('<path d="M300 668h64v30h-64z" fill="#b98a4a" stroke-width="2.5"/><path d="M304 672h56" '
               'stroke="#e0c080" stroke-width="2"/><ellipse cx="332" cy="688" rx="7" ry="5" fill="#7a5a2a" '
               'stroke="none"/><circle cx="322" cy="680" r="2.6" fill="#7a5a2a" stroke="none"/><circle cx="329" '
               'cy="677" r="2.6" fill="#7a5a2a" stroke="none"/><circle cx="336" cy="677" r="2.6" fill="#7a5a2a" '
               'stroke="none"/><circle cx="343" cy="680" r="2.6" fill="#7a5a2a" stroke="none"/>')
    # the step before the door
    out.append('<path d="M136 726h140l8 16h-156z" fill="%s"/><path d="M128 742h156v24h-156z" fill="%s"/>' % (
        STONE_L, STONE))
    # a contact shadow on the floor
    out.append('<path d="M100 728q220 26 450 0v10q-230 30-450 0z" fill="#141a24" stroke="none" opacity=".5"/>')
    return ''.join(out)


def inside():
    """What lies behind the front bars: the back bars at the wall, the straw, the bear's things."""
    out = []
    out.append('<path d="M150 250q175-62 350 0v346h-350z" fill="#1f2a36" stroke="none" opacity=".3"/>')
    for k in range(11):
        x = 166 + k * 32
        out.append('<path d="M%d %dV596" stroke="%s" stroke-width="5"/>' % (x, 262 - 30 * math.sin(math.pi * k / 10), IRON_D))
    out.append('<path d="M160 270q165-56 330 0" fill="none" stroke="%s" stroke-width="7"/>' % IRON_D)
    # straw over the floor of the cage
    out.append('<path d="M140 640q20-34 60-30q40-30 90-14q50-20 100-4q50-16 90 10q34-4 44 38z" fill="%s"/>' % STRAW)
    out.append('<path d="M300 600q50-20 100-4q50-16 90 10q34-4 44 34h-80q-30-30-154-40z" fill="%s" stroke="none" '
               'opacity=".8"/>' % STRAW_D)
    rnd = random.Random(3)
    for k in range(34):
        x = rnd.randint(150, 520)
        y = rnd.randint(604, 636)
        a = rnd.uniform(-0.9, 0.9)
        out.append('<path d="M%d %dl%g %g" stroke="%s" stroke-width="2"/>' % (
            x, y, 16 * math.cos(a), 16 * math.sin(a), rnd.choice([STRAW_L, STRAW_D, '#8a6630'])))
    # a honey pot, a ball and a tin bucket
    out.append('<g transform="translate(-176 0)"><path d="M432 560q-14 2-14 22 0 22 26 24 26-2 26-24 0-20-14-22z" fill="#b98a4a"/>'
               '<path d="M430 560h28v-8h-28z" fill="#8a6630"/><path d="M438 576q-6 10 0 22" stroke="#f0d48a" '
               'stroke-width="3" fill="none"/><path d="M444 552q-4-14 6-18" fill="none" stroke="#e0b050" '
               'stroke-width="4"/></g>')
    out.append('<circle cx="196" cy="612" r="20" fill="#a8463f"/><path d="M178 606q18 8 36 0M196 592v40" '
               'fill="none" stroke="#f3e9d2" stroke-width="3"/><circle cx="196" cy="612" r="20" fill="none"/>')
    out.append('<path d="M476 588l4 44h34l4-44z" fill="#7d8a96"/><path d="M476 588q21 10 42 0" fill="#55606c"/>'
               '<path d="M478 588q19-26 38 0" fill="none" stroke-width="2.5"/><path d="M488 596v30" '
               'stroke="#b8c4cc" stroke-width="3"/>')
    return ''.join(out)


FRONT_BARS = (280, 316, 352, 388, 424)
THIN = 460


def cage_frame():
    out = []
    for x in FRONT_BARS:
        out.append(bar(x, arch(x) - 2, 630))
    # the corner posts, the arched top rail and the bottom rail
    out.append(bar(150, 250, 634, 13))
    out.append(bar(496, 250, 634, 13))
    out.append('<path d="M146 252q177-72 354 0" fill="none" stroke-width="16"/>'
               '<path d="M146 252q177-72 354 0" fill="none" stroke="%s" stroke-width="11"/>'
               '<path d="M150 246q173-68 346 0" fill="none" stroke="%s" stroke-width="2"/>' % (IRON, IRON_L))
    out.append('<path d="M146 630h354" stroke-width="14"/><path d="M146 630h354" stroke="%s" stroke-width="9"/>'
               % IRON)
    out.append('<path d="M146 300q177-60 354 0" fill="none" stroke-width="8"/>'
               '<path d="M146 300q177-60 354 0" fill="none" stroke="%s" stroke-width="4"/>' % IRON)
    # rivets where the bars meet the rails
    for x in FRONT_BARS + (THIN,):
        out.append('<circle cx="%d" cy="630" r="3" fill="%s" stroke-width="1.5"/>' % (x, IRON_L))
    # the finial on top
    out.append('<path d="M323 216v-22" stroke-width="8"/><path d="M323 216v-22" stroke="%s" stroke-width="4"/>'
               '<circle cx="323" cy="188" r="9" fill="#b98a4a"/><circle cx="320" cy="185" r="2.5" fill="#f0d48a" '
               'stroke="none"/>' % IRON)
    return ''.join(out)


def bar_whole():
    return bar(THIN, arch(THIN) - 2, 630)


def bar_thin():
    """The one bar filed from outside: its middle worn to a waist, bright where the file bit."""
    top = arch(THIN) - 2
    x = THIN
    body = ('M{l} {t}V512Q{l} 544 {wl} 562Q{l} 580 {l} 606V630H{r}V606Q{r} 580 {wr} 562Q{r} 544 {r} 512V{t}Z'
            .format(l=x - 6.5, r=x + 6.5, wl=x - 1.6, wr=x + 1.6, t=top))
    out = ['<path d="%s" fill="%s" stroke-width="3"/>' % (body, IRON)]
    out.append('<ellipse cx="%g" cy="562" rx="16" ry="40" fill="#f3e9d2" stroke="none" opacity=".18"/>' % x)
    out.append('<path d="M%g 520Q%g 548 %g 562Q%g 576 %g 600" fill="none" stroke="#eef3f8" stroke-width="3.5"/>' % (
        x - 3, x - 3.5, x - .5, x - 3.5, x - 3))
    out.append('<path d="M%g 526l10-3M%g 538l10-3M%g 552l8-2M%g 566l8-2M%g 580l10-3M%g 594l10-3" '
               'stroke="#9aa4b4" stroke-width="1.4"/>' % ((x - 5,) * 6))
    out.append('<path d="M%g %dV506M%g 610V624" stroke="%s" stroke-width="1.6" opacity=".8"/>' % (
        x - 2.5, top + 6, x - 2.5, IRON_L))
    return ''.join(out)


def dust():
    """A small grey heap on the ledge below the thin bar, glinting."""
    rnd = random.Random(46)
    out = ['<path d="M428 642q8-20 32-22q24 2 32 22z" fill="#8b93a0"/>',
           '<path d="M440 640q10-12 20-14q12 2 22 14z" fill="#a9b1bc" stroke="none"/>',
           '<path d="M428 642q8-20 32-22q24 2 32 22z" fill="none"/>']
    for k in range(16):
        out.append('<circle cx="%d" cy="%d" r="%g" fill="#e8eef4" stroke="none"/>' % (
            rnd.randint(436, 484), rnd.randint(626, 640), rnd.choice((1, 1.4, 1.8))))
    for (x, y) in ((448, 628), (474, 632)):
        out.append('<path d="M%d %dv-8M%d %dh8" stroke="#f3e9d2" stroke-width="1.6" transform="translate(-0 4)"/>'
                   % (x, y, x - 4, y - 4))
    return ''.join(out)


DOOR_BARS = (174, 207, 240)


def door_shut():
    """The door, shut: its bolt on the inner side, the handle turned to the bear, nothing outside."""
    out = []
    # the bolt, on the inner face of the door behind its bars: an iron plate across the inside, the
    # bolt's staples on it, the rod slid home into the keeper, the brass handle up; the rod and handle
    # throw their shadow back onto the plate, and the bars in front throw theirs across it all
    out.append('<path d="M160 450h118v42h-118z" fill="#2a303e" stroke-width="2.5"/>'
               '<path d="M162 453h114" stroke="#5a6276" stroke-width="2"/>')
    out.append('<path d="M182 474h90v14h-90zM208 454h8v12h-8z" fill="#0c1018" stroke="none" opacity=".8"/>')
    out.append('<path d="M262 458h16v26h-16z" fill="%s" stroke-width="2.5"/>' % IRON_D)
    out.append('<path d="M192 464h86v15h-86z" fill="#9a7640" stroke-width="2.5"/>')
    out.append('<path d="M194 467h82" stroke="#e2bc7c" stroke-width="2.4"/>')
    out.append('<path d="M184 458h14v27h-14zM226 458h13v27h-13z" fill="%s" stroke-width="2.5"/>' % IRON_D)
    out.append('<path d="M218 466v-28" stroke-width="8"/><path d="M218 466v-28" stroke="#b98a4a" stroke-width="4"/>'
               '<circle cx="218" cy="432" r="12.5" fill="#d9a951"/><circle cx="222" cy="428" r="3.2" '
               'fill="#fff2c8" stroke="none"/>')
    for x in DOOR_BARS:
        out.append('<path d="M%d 455V490" stroke="#0c1018" stroke-width="7" opacity=".55"/>' % (x - 9))
    # the door's frame and bars, in front of the bolt
    for x in DOOR_BARS:
        out.append(bar(x, 330, 626, 8))
    out.append('<path d="M156 330h106v296h-106z" fill="none" stroke-width="11"/>'
               '<path d="M156 330h106v296h-106z" fill="none" stroke="%s" stroke-width="6"/>' % IRON)
    out.append('<path d="M156 380h106M156 580h106" stroke-width="8"/>'
               '<path d="M156 380h106M156 580h106" stroke="%s" stroke-width="4"/>' % IRON)
    # two hinges on the post
    out.append('<path d="M146 360h16v22h-16zM146 574h16v22h-16z" fill="%s" stroke-width="2.5"/>' % IRON_D)
    return ''.join(out)


def door_open():
    """The door swung out on its hinges, the bolt drawn back."""
    out = ['<path d="M156 330L96 352V604L156 626z" fill="none" stroke-width="11"/>',
           '<path d="M156 330L96 352V604L156 626z" fill="none" stroke="%s" stroke-width="6"/>' % IRON]
    for (x, a, b) in ((140, 336, 620), (122, 343, 614), (106, 349, 608)):
        out.append('<path d="M%d %dV%d" stroke-width="10"/><path d="M%d %dV%d" stroke="%s" stroke-width="6"/>' % (
            x, a, b, x, a + 1, b - 1, IRON))
    out.append('<path d="M156 380L96 398M156 580L96 566" stroke-width="8"/>'
               '<path d="M156 380L96 398M156 580L96 566" stroke="%s" stroke-width="4"/>' % IRON)
    out.append('<path d="M106 468l40-8v12l-40 8z" fill="#8a6a3a" stroke-width="2.5"/>'
               '<path d="M124 462v-22" stroke-width="6"/><circle cx="124" cy="436" r="8" fill="#d9a951"/>')
    out.append('<path d="M146 360h16v22h-16zM146 574h16v22h-16z" fill="%s" stroke-width="2.5"/>' % IRON_D)
    out.append('<path d="M262 462h14v20h-14z" fill="%s" stroke-width="2.5"/>' % IRON_D)
    return ''.join(out)


def near():
    """A keeper's stool and a bucket by the left wall, and a rail post in the near dark."""
    return ('<g transform="translate(560 -10)"><path d="M30 770l6-56h60l6 56" fill="none" stroke-width="7"/>'
            '<path d="M30 770l6-56h60l6 56" fill="none" stroke="#7a5a3a" stroke-width="3.5"/>'
            '<path d="M26 708h80v12h-80z" fill="#8a6a44"/><path d="M30 712h70" stroke="#b8946a" stroke-width="2"/>'
            '<ellipse cx="66" cy="774" rx="52" ry="8" fill="#141a24" stroke="none" opacity=".45"/></g>'
            # the keeper's plaque over the doodle: a paw and the bear's old name
            '<path d="M6 196h120v58h-120z" fill="#6a4e34"/><path d="M12 202h108" stroke="#9a7650" stroke-width="2"/>'
            '<path d="M60 206v-20M72 206v-20" stroke-width="3"/><circle cx="66" cy="184" r="4" fill="#b98a4a"/>'
            '<ellipse cx="66" cy="234" rx="12" ry="10" fill="#f3e9d2" stroke="none" opacity=".8"/>'
            '<circle cx="50" cy="216" r="5" fill="#f3e9d2" stroke="none" opacity=".8"/>'
            '<circle cx="62" cy="210" r="5" fill="#f3e9d2" stroke="none" opacity=".8"/>'
            '<circle cx="74" cy="210" r="5" fill="#f3e9d2" stroke="none" opacity=".8"/>'
            '<circle cx="86" cy="216" r="5" fill="#f3e9d2" stroke="none" opacity=".8"/>'
            '<path d="M-80 1270V980h40v290" fill="#1d2430"/><circle cx="-60" cy="976" r="26" fill="#262f3c"/>'
            '<path d="M-100 1030q160 30 320 10" fill="none" stroke="#3a2c22" stroke-width="10"/>'
            '<path d="M-100 1030q160 30 320 10" fill="none" stroke="#6a4e34" stroke-width="5"/>')


def glow():
    return '<ellipse cx="575" cy="650" rx="230" ry="260" fill="url(#cage_warm)" stroke="none"/>'


def moonlight():
    return ('<path d="M486 306L200 640h300L606 306z" fill="url(#cage_beam)" stroke="none"/>')


def flood():
    """The night the water came: a sheet of it over the floor, the moon broken on it."""
    return ('<path d="M-100 718h840v552h-840z" fill="#30506e" stroke="none" opacity=".78"/>'
            '<path d="M-100 718h840" stroke="#8fb0d0" stroke-width="3"/>'
            '<path d="M520 790q50-12 100 0M530 800q40-8 80 0" fill="none" stroke="#c8dcf0" stroke-width="2.5"/>'
            '<path d="M-60 760q30-6 60 0M120 820q40-8 80 0M380 780q40-8 80 0M520 900q30-6 60 0M40 1000q50-8 100 0'
            'M300 1080q50-8 100 0" fill="none" stroke="#a8c4e0" stroke-width="2.5" opacity=".8"/>'
            '<path d="M300 740q24-4 48 0M310 752q14-3 28 0" stroke="#f1e8c4" stroke-width="3" fill="none"/>')


def night_veil():
    return '<path d="M-100 -150h840v1420h-840z" fill="#0d1220" stroke="none"/>'


def dawn():
    return ('<g transform="translate(222 0)"><g clip-path="url(#cage_glass)"><rect x="250" y="130" width="150" height="180" fill="#8a7aa0" '
            'stroke="none"/><rect x="250" y="240" width="150" height="70" fill="#d8a888" stroke="none"/></g>'
            '<path d="M252 300v-90a73 73 0 0 1 146 0v90z" fill="none" stroke-width="5"/>'
            + ''.join(bar(x, 140, 298, 6) for x in (286, 325, 364)) + '</g>')


def wave():
    """Foam on the water as it rushes in across the floor."""
    return ('<path d="M-80 730q60-14 120 0t120 0 120 0 120 0 120 0 120 0 120 0M-60 800q70-16 140 0t140 0 140 0 140 0 '
            '140 0M-90 900q80-18 160 0t160 0 160 0 160 0 160 0M-70 1030q90-20 180 0t180 0 180 0 180 0" fill="none" '
            'stroke="#eef6ff" stroke-width="4" opacity=".8"/>')


def sparks():
    """Iron dust falling from under the file, and a glint where it bites."""
    rnd = random.Random(9)
    out = ['<path d="M462 548l4 10 10 4-10 4-4 10-4-10-10-4 10-4z" fill="#fff2c8" stroke="none"/>']
    for k in range(12):
        out.append('<circle cx="%d" cy="%d" r="%g" fill="#dfe6ee" stroke="none"/>' % (
            rnd.randint(452, 478), rnd.randint(570, 610), rnd.choice((1.2, 1.6, 2))))
    return ''.join(out)


def rasp():
    """The strokes of the file, drawn as the sound looks."""
    return ('<path d="M420 520q-14 10-14 24M410 512q-22 16-22 40M500 520q14 10 14 24" fill="none" '
            'stroke="#e6e1d2" stroke-width="3" opacity=".8"/>')


GLASS = '<clipPath id="cage_glass"><path d="M258 296v-86a67 67 0 0 1 134 0v86z"/></clipPath>'
ROOM_DEFS = (GLASS + '<radialGradient id="cage_warm" r=".5"><stop offset="0" stop-color="#ffcf7a" stop-opacity=".42"/>'
             '<stop offset="1" stop-color="#ffcf7a" stop-opacity="0"/></radialGradient>\n'
             '<linearGradient id="cage_beam" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#d8e4ff" '
             'stop-opacity=".3"/><stop offset="1" stop-color="#d8e4ff" stop-opacity=".04"/></linearGradient>')


def room_svg():
    body = ''.join([
        piece('cage_wall', wall()),
        piece('cage_wall_after', wall(after=True), hidden=True),
        piece('cage_tide', tide()),
        piece('cage_window', window()),
        piece('cage_doodle', doodle()),
        piece('cage_floor', floor()),
        plain('cage_moonlight', moonlight()),
        piece('cage_inside', inside()),
        piece('cage_plinth', plinth()),
        piece('cage_frame', cage_frame()),
        piece('cage_bar_thin', bar_thin()),
        piece('cage_bar_whole', bar_whole(), hidden=True),
        piece('cage_dust', dust()),
        piece('cage_door_shut', door_shut()),
        piece('cage_door_open', door_open(), hidden=True),
        piece('cage_near', near()),
        plain('cage_glow', glow()),
        piece('cage_flood', flood(), hidden=True),
        plain('cage_night_veil', night_veil(), hidden=True, extra=' data-density="1"'),
        piece('cage_dawn', dawn(), hidden=True),
        plain('cage_after_wave', wave(), hidden=True),
        piece('cage_after_sparks', sparks(), hidden=True),
        piece('cage_after_rasp', rasp(), hidden=True),
    ])
    return HEAD % (ROOM_BOX[0], ROOM_BOX[1], ROOM_BOX[2],
                   "Stage 18's room: the bear house of the old zoo at night, the iron cage on its stone base. "
                   "Written by draw.py.", ROOM_DEFS, body)


# ---------------------------------------------------------------- the bear (in place, sitting at x 350)

def bear_body():
    return ''.join([
        '<ellipse cx="350" cy="560" rx="76" ry="80" fill="%s"/>' % BEAR,
        '<path d="M392 494q44 30 30 96q-10 40-52 48q50-50 22-144z" fill="%s" stroke="none"/>' % BEAR_D,
        '<ellipse cx="350" cy="560" rx="76" ry="80" fill="none"/>',
        '<ellipse cx="350" cy="572" rx="46" ry="48" fill="#8b96a5" stroke-width="2.5"/>',
        ''.join('<circle cx="%g" cy="%g" r="2.6" fill="%s" stroke-width="1.4"/>' % (
            350 + 40 * math.cos(a), 572 + 42 * math.sin(a), BEAR_L) for a in [i * math.pi / 5 for i in range(10)]),
        '<path d="M312 520q-10 20-8 40" stroke="%s" stroke-width="3" fill="none" opacity=".8"/>' % BEAR_L,
        '<g transform="translate(384 522) rotate(-12) scale(1.25)">%s</g>' % PATCH,
        # the legs and the pads of the feet
        '<ellipse cx="300" cy="626" rx="30" ry="18" fill="%s"/><ellipse cx="400" cy="626" rx="30" ry="18" fill="%s"/>'
        % (BEAR, BEAR_D),
        '<ellipse cx="300" cy="628" rx="14" ry="9" fill="%s" stroke-width="2"/><ellipse cx="400" cy="628" rx="14" '
        'ry="9" fill="%s" stroke-width="2"/>' % (MUZZLE, MUZZLE),
    ])


def bear_arms():
    return ('<path d="M290 512q-22 30-14 74" fill="none" stroke-width="30"/>'
            '<path d="M290 512q-22 30-14 74" fill="none" stroke="%s" stroke-width="24"/>'
            '<path d="M410 512q22 30 14 74" fill="none" stroke-width="30"/>'
            '<path d="M410 512q22 30 14 74" fill="none" stroke="%s" stroke-width="24"/>'
            '<ellipse cx="277" cy="590" rx="14" ry="11" fill="%s"/><ellipse cx="423" cy="590" rx="14" ry="11" '
            'fill="%s"/>' % (BEAR, BEAR_D, BEAR, BEAR_D))


def bear_head():
    return ''.join([
        '<circle cx="310" cy="400" r="18" fill="%s"/><circle cx="310" cy="400" r="9" fill="%s" stroke="none"/>' % (
            BEAR, FELT),
        '<circle cx="390" cy="400" r="18" fill="%s"/><circle cx="390" cy="400" r="9" fill="%s" stroke="none"/>' % (
            BEAR, FELT),
        '<circle cx="350" cy="440" r="50" fill="%s"/>' % BEAR,
        '<path d="M380 402q30 26 16 64q-12 22-40 24q40-30 24-88z" fill="%s" stroke="none"/>' % BEAR_D,
        '<circle cx="350" cy="440" r="50" fill="none"/>',
        '<path d="M316 412q10-12 24-14" stroke="%s" stroke-width="3" fill="none"/>' % BEAR_L,
        '<path d="M302 440h96" stroke="%s" stroke-width="2" stroke-dasharray="1 7" opacity=".9"/>' % BEAR_L,
        '<ellipse cx="350" cy="462" rx="26" ry="18" fill="%s" stroke-width="2.5"/>' % MUZZLE,
        '<path d="M341 452q9-5 18 0q-2 8-9 9q-7-1-9-9z" fill="#211d33" stroke-width="1.5"/>',
        '<path d="M350 461v5" stroke-width="2"/>',
        '<ellipse cx="322" cy="458" rx="7" ry="4" fill="#c0706a" stroke="none" opacity=".5"/>'
        '<ellipse cx="378" cy="458" rx="7" ry="4" fill="#c0706a" stroke="none" opacity=".5"/>',
    ])


def bear_eyes():
    return ('<circle cx="331" cy="434" r="6.5" fill="#211d33"/><circle cx="369" cy="434" r="6.5" fill="#211d33"/>'
            '<circle cx="329" cy="431" r="2" fill="#fff8ea" stroke="none"/><circle cx="367" cy="431" r="2" '
            'fill="#fff8ea" stroke="none"/>')


def bear_eyes_closed():
    return '<path d="M324 436q7 5 14 0M362 436q7 5 14 0" fill="none" stroke-width="3"/>'


def bear_eyes_scared():
    return ('<circle cx="331" cy="434" r="8" fill="#f3e9d2" stroke-width="2.5"/><circle cx="369" cy="434" r="8" '
            'fill="#f3e9d2" stroke-width="2.5"/><circle cx="332" cy="436" r="3.5" fill="#211d33" stroke="none"/>'
            '<circle cx="368" cy="436" r="3.5" fill="#211d33" stroke="none"/>'
            '<path d="M320 418l14 4M380 418l-14 4" stroke-width="2.5"/>')


def bear_mouth():
    return '<path d="M343 470q7 5 14 0" fill="none" stroke-width="2.4"/>'


def bear_mouth_open():
    return '<path d="M341 468q9-3 18 0q-2 10-9 10t-9-10z" fill="#7a3a3a" stroke-width="2.2"/>'


def bear_zz():
    return ('<path d="M412 372h16l-16 18h16M436 346h11l-11 12h11M452 326h8l-8 9h8" fill="none" stroke="#d8e4ff" '
            'stroke-width="3"/>')


def bear_shake():
    return ('<path d="M262 470q-8 10 0 20M252 462q-12 18 0 36M438 470q8 10 0 20M448 462q12 18 0 36" fill="none" '
            'stroke="#d8e4ff" stroke-width="2.5"/>')


# The bear standing in its open doorway, at x 207: a body of its own, the same head moved there by the clip.
STAND_DX, STAND_DY = -143, -40


def bear_stand_body():
    return ''.join([
        '<path d="M180 600v30M234 600v30" stroke-width="34"/><path d="M180 600v30M234 600v30" stroke="%s" '
        'stroke-width="28"/>' % BEAR,
        '<ellipse cx="178" cy="632" rx="26" ry="12" fill="%s"/><ellipse cx="236" cy="632" rx="26" ry="12" '
        'fill="%s"/>' % (BEAR, BEAR_D),
        '<ellipse cx="207" cy="530" rx="64" ry="84" fill="%s"/>' % BEAR,
        '<path d="M242 460q40 30 26 96q-10 46-50 56q44-56 24-152z" fill="%s" stroke="none"/>' % BEAR_D,
        '<ellipse cx="207" cy="530" rx="64" ry="84" fill="none"/>',
        '<ellipse cx="207" cy="542" rx="40" ry="50" fill="#8b96a5" stroke-width="2.5"/>',
        ''.join('<circle cx="%g" cy="%g" r="2.6" fill="%s" stroke-width="1.4"/>' % (
            207 + 34 * math.cos(a), 542 + 44 * math.sin(a), BEAR_L) for a in [i * math.pi / 5 for i in range(10)]),
        '<g transform="translate(238 490) rotate(-12) scale(1.25)">%s</g>' % PATCH,
        '<path d="M258 486q26 30 18 80" fill="none" stroke-width="30"/>'
        '<path d="M258 486q26 30 18 80" fill="none" stroke="%s" stroke-width="24"/>' % BEAR_D,
        '<ellipse cx="276" cy="570" rx="14" ry="11" fill="%s"/>' % BEAR_D,
    ])


def bear_stand_arm():
    """Its other paw out on the edge of the open door."""
    return ('<path d="M160 490q-30 0-44 -16" fill="none" stroke-width="30"/>'
            '<path d="M160 490q-30 0-44 -16" fill="none" stroke="%s" stroke-width="24"/>'
            '<ellipse cx="110" cy="470" rx="14" ry="12" fill="%s"/>' % (BEAR, BEAR))


def bear_svg():
    body = ''.join([
        piece('cage_bear_body', bear_body()),
        piece('cage_bear_arms', bear_arms()),
        piece('cage_bear_head', bear_head()),
        piece('cage_bear_eyes', bear_eyes()),
        piece('cage_bear_eyes_closed', bear_eyes_closed(), hidden=True),
        piece('cage_bear_eyes_scared', bear_eyes_scared(), hidden=True),
        piece('cage_bear_mouth', bear_mouth()),
        piece('cage_bear_mouth_open', bear_mouth_open(), hidden=True),
        piece('cage_bear_zz', bear_zz(), hidden=True),
        piece('cage_bear_shake', bear_shake(), hidden=True),
        piece('cage_bear_stand_body', bear_stand_body(), hidden=True),
        piece('cage_bear_stand_arm', bear_stand_arm(), hidden=True),
    ])
    return HEAD % (ROOM_BOX[0], ROOM_BOX[1], ROOM_BOX[2],
                   "Stage 18's bear: cast iron with felt ears, the patch on its chest, sitting on its straw; "
                   "hidden groups are its other faces and its standing pose. Written by draw.py.", '', body)


# ---------------------------------------------------------------- the wolf (feet on the origin, facing right)

def wolf_tail():
    return ('<path d="M-34 -110q-50 10-62 60q30 -8 44-30q-6 26 8 40q10-30 16-64z" fill="%s"/>'
            '<path d="M-70 -70q10-10 20-14M-60 -50q6-12 12-18" stroke="%s" stroke-width="2.5" fill="none"/>' % (
                RUFF, '#a87450'))


def wolf_legs():
    return ('<path d="M-14 -96v80M18 -96v80" stroke-width="22"/><path d="M-14 -96v80M18 -96v80" stroke="%s" '
            'stroke-width="16"/><path d="M-30 0q0-20 20-20h8v20zM6 0q0-20 20-20h10q12 6 12 20z" fill="%s"/>'
            '<ellipse cx="0" cy="2" rx="58" ry="8" fill="#141a24" stroke="none" opacity=".5"/>' % (WOLF_D, WOLF_D))


def wolf_legs_walk():
    return ('<path d="M-14 -96l-16 76M18 -96l18 76" stroke-width="22"/><path d="M-14 -96l-16 76M18 -96l18 76" '
            'stroke="%s" stroke-width="16"/><path d="M-48 0q0-20 20-20h8v20zM26 0q0-20 20-20h10q12 6 12 20z" '
            'fill="%s"/><ellipse cx="0" cy="2" rx="58" ry="8" fill="#141a24" stroke="none" opacity=".5"/>' % (
                WOLF_D, WOLF_D))


def wolf_body():
    return ''.join([
        '<path d="M-38 -96q-10-80 6-130q30-14 62 0q18 50 6 130z" fill="%s"/>' % WOLF,
        '<path d="M20 -224q22 60 14 128h-22q12-70-10-126z" fill="%s" stroke="none"/>' % WOLF_D,
        '<path d="M-38 -96q-10-80 6-130q30-14 62 0q18 50 6 130z" fill="none"/>',
        '<path d="M-30 -160h64M-34 -128h70" stroke="%s" stroke-width="2" stroke-dasharray="2 6"/>' % WOLF_L,
        # a felt ruff at the neck
        '<path d="M-40 -226q14 24 30 10q10 20 26 4q14 18 30-12q-40-20-86-2z" fill="%s"/>' % RUFF,
        '<g transform="translate(-18 -150) rotate(8) scale(1.1)">%s</g>' % PATCH,
    ])


def wolf_arm():
    return ('<path d="M14 -206q14 46 8 86" fill="none" stroke-width="20"/>'
            '<path d="M14 -206q14 46 8 86" fill="none" stroke="%s" stroke-width="14"/>'
            '<ellipse cx="22" cy="-116" rx="10" ry="9" fill="%s"/>' % (WOLF_L, WOLF_L))


def wolf_arm_file():
    """The arm raised and forward, a file in the paw, set to a bar."""
    return ('<path d="M14 -206q34 4 60 -20" fill="none" stroke-width="20"/>'
            '<path d="M14 -206q34 4 60 -20" fill="none" stroke="%s" stroke-width="14"/>'
            '<path d="M62 -238l40 -4v10l-40 4z" fill="#9aa4b4" stroke-width="2.5"/>'
            '<path d="M66 -234l32-3" stroke="#5a6470" stroke-width="1.2" stroke-dasharray="2 2"/>'
            '<path d="M48 -236l16-2v12l-16 2z" fill="#7a5a3a" stroke-width="2.5"/>'
            '<ellipse cx="74" cy="-226" rx="11" ry="10" fill="%s"/>' % (WOLF_L, WOLF_L))


def wolf_head():
    return ''.join([
        '<path d="M-30 -268l-6-44 30 24zM16 -290l22-38 8 44z" fill="%s"/>' % WOLF,
        '<path d="M-26 -276l-2-22 14 12zM22 -292l12-20 4 24z" fill="%s" stroke="none"/>' % FELT,
        '<path d="M-36 -250q0-40 36-46q34 0 44 24l44 18q8 8 0 16l-40 10q-16 22-50 20q-34-4-34-42z" fill="%s"/>'
        % WOLF,
        '<path d="M-30 -228q20 20 50 16q-20 18-40 10q-10-8-10-26z" fill="%s" stroke="none"/>' % WOLF_D,
        '<path d="M-36 -250q0-40 36-46q34 0 44 24l44 18q8 8 0 16l-40 10q-16 22-50 20q-34-4-34-42z" fill="none"/>',
        '<path d="M48 -238q20 6 38 -4" fill="none" stroke-width="2.2"/>',
        '<ellipse cx="90" cy="-254" rx="8" ry="6" fill="#211d33"/>',
        '<path d="M-20 -284q14-10 30-8" stroke="%s" stroke-width="3" fill="none"/>' % WOLF_L,
        '<path d="M-30 -244q6 4 14 2" stroke="%s" stroke-width="2" fill="none"/>' % WOLF_D,
    ])


def wolf_eyes():
    return ('<path d="M6 -268q9-8 18 0q-9 7-18 0z" fill="%s" stroke-width="2.2"/><circle cx="16" cy="-268" r="3" '
            'fill="#211d33" stroke="none"/><path d="M4 -278l20 2" stroke-width="3"/>' % EYE)


def wolf_eyes_closed():
    return '<path d="M6 -268q9 6 18 0M4 -278l20 2" fill="none" stroke-width="3"/>'


def wolf_mouth_open():
    return '<path d="M50 -236q18 10 36 -2l-4 12q-16 8-30 0z" fill="#7a3a3a" stroke-width="2.2"/>'


def wolf_window():
    """Only a shape in the high window: two pointed ears and two yellow eyes, the moon behind."""
    return '<g transform="translate(%d 0)">%s</g>' % (WIN_DX, wolf_window_at())


def wolf_window_at():
    return ('<path d="M276 300v-50q0-30 22-44l-4-34 24 24q8-2 16 0l22-26 -2 38q20 14 20 42v50z" fill="#121826" '
            'stroke-width="2.5"/>'
            '<path d="M308 252q8-7 16 0q-8 6-16 0zM336 252q8-7 16 0q-8 6-16 0z" fill="%s" stroke="none"/>'
            '<circle cx="316" cy="252" r="12" fill="%s" stroke="none" opacity=".25"/>'
            '<circle cx="344" cy="252" r="12" fill="%s" stroke="none" opacity=".25"/>' % (EYE, EYE, EYE)
            + ''.join(bar(x, 140, 298, 6) for x in (286, 325, 364)))


def wolf_window_blink():
    return ('<ellipse cx="%d" cy="252" rx="11" ry="7" fill="#121826" stroke="none"/>'
            '<ellipse cx="%d" cy="252" rx="11" ry="7" fill="#121826" stroke="none"/>'
            '<path d="M%d 253h16M%d 253h16" stroke="%s" stroke-width="2" opacity=".6"/>' % (
                316 + WIN_DX, 344 + WIN_DX, 308 + WIN_DX, 336 + WIN_DX, EYE))


def ripple():
    return ('<ellipse cx="0" cy="0" rx="60" ry="10" fill="none" stroke="#c8dcf0" stroke-width="3"/>'
            '<ellipse cx="0" cy="0" rx="36" ry="6" fill="none" stroke="#eef6ff" stroke-width="2"/>')


def wolf_svg():
    body = ''.join([
        piece('cage_after_ripple', ripple(), hidden=True),
        piece('cage_wolf_tail', wolf_tail()),
        piece('cage_wolf_legs', wolf_legs()),
        piece('cage_wolf_legs_walk', wolf_legs_walk(), hidden=True),
        piece('cage_wolf_body', wolf_body()),
        piece('cage_wolf_arm', wolf_arm()),
        piece('cage_wolf_arm_file', wolf_arm_file(), hidden=True),
        piece('cage_wolf_head', wolf_head()),
        piece('cage_wolf_eyes', wolf_eyes()),
        piece('cage_wolf_eyes_closed', wolf_eyes_closed(), hidden=True),
        piece('cage_wolf_mouth_open', wolf_mouth_open(), hidden=True),
    ])
    window_body = piece('cage_wolf_window', wolf_window()) + piece('cage_wolf_window_blink', wolf_window_blink(),
                                                                   hidden=True)
    return HEAD % ('-200 -350 400 370', 400, 370,
                   "Stage 18's wolf: tin and wood, a felt ruff and tail, drawn with its feet on the origin, facing "
                   "right; hidden groups are its other poses. Written by draw.py.", '', body), \
        HEAD % (ROOM_BOX[0], ROOM_BOX[1], ROOM_BOX[2],
                "Stage 18's wolf as the visit first sees it: a shape in the high window. Written by draw.py.", '',
                window_body)


# ---------------------------------------------------------------- the pictures

def g(content, transform=''):
    return '<g %s%s>%s</g>' % ('stroke="#211d33" stroke-width="3" stroke-linejoin="round" stroke-linecap="round"',
                               ' transform="%s"' % transform if transform else '', content)


def scene(after=False, thin=True, door='shut', tide_lines=True):
    parts = [wall(after), tide() if tide_lines else '', window(), doodle(), floor(), moonlight(), inside(), plinth()]
    return ''.join(parts)


def bars(thin=True, door='shut', dusty=True):
    return cage_frame() + (bar_thin() if thin else bar_whole()) + (dust() if dusty else '') + (
        door_shut() if door == 'shut' else door_open())


def bear_sitting(eyes='open', mouth='shut', head_turn=0):
    e = {'open': bear_eyes(), 'closed': bear_eyes_closed(), 'scared': bear_eyes_scared()}[eyes]
    m = bear_mouth() if mouth == 'shut' else bear_mouth_open()
    return bear_body() + bear_arms() + '<g transform="rotate(%g 350 490)">%s</g>' % (head_turn, bear_head() + e + m)


def bear_standing():
    return (bear_stand_body() + '<g transform="translate(%d %d)">%s</g>' % (
        STAND_DX, STAND_DY, bear_head() + bear_eyes() + bear_mouth_open()) + bear_stand_arm())


def wolf_at(x, y, flip=False, arm='down', eyes='open'):
    a = wolf_arm() if arm == 'down' else wolf_arm_file()
    e = wolf_eyes() if eyes == 'open' else wolf_eyes_closed()
    inner = wolf_tail() + wolf_legs() + wolf_body() + wolf_head() + e + a
    return '<g transform="translate(%g %g)%s">%s</g>' % (x, y, ' scale(-1 1)' if flip else '', inner)


def robo(x, y):
    return '<g transform="translate(%g %g)">%s</g>' % (
        x, y, ''.join('<use href="#pr_robo_1_%s"/>' % p for p in ['shadow', 'legs', 'body', 'arm', 'scarf', 'head',
                                                                   'eyes']))


def borrow_robo():
    import re
    text = open(os.path.join(HERE, '..', '..', 'cast', 'robo_1.svg'), encoding='utf-8').read()
    text = re.sub(r'<!--.*?-->', '', text, flags=re.S)
    inner = text[text.index('>', text.index('<svg')) + 1:text.rindex('</svg>')]
    for name in sorted(set(re.findall(r'\bid="([^"]+)"', inner)), key=len, reverse=True):
        inner = inner.replace('id="%s"' % name, 'id="pr_%s"' % name)
        inner = inner.replace('url(#%s)' % name, 'url(#pr_%s)' % name)
        inner = inner.replace('href="#%s"' % name, 'href="#pr_%s"' % name)
    inner = re.sub(r'<g id="([^"]+)" class="piece"([^>]*)>',
                   lambda m: '<g id="%s"%s>' % (m.group(1), m.group(2).replace(' display="none"', '')), inner)
    return inner.replace('<defs>', '').replace('</defs>', '')


def picture(name, width, height, cx, cy, scale, content, strength=0.45):
    clip = 'clip_' + name
    return ('<clipPath id="{c}"><rect x="{x}" y="{y}" width="{w}" height="{h}"/></clipPath>\n'
            '<g id="{n}" class="piece"><g clip-path="url(#{c})">'
            '<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="#211d33"/>'
            '<g transform="scale({s}) translate({tx} {ty})">{content}</g>'
            '<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="url(#pic_vignette)" opacity="{o}"/></g></g>\n'
            ).format(c=clip, n=name, x=-width / 2, y=-height / 2, w=width, h=height, s=scale, tx=-cx, ty=-cy,
                     content=content, o=strength)


def card(name, cx, cy, scale, content, strength=0.45):
    return picture(name, 400, 280, cx, cy, scale, content, strength)


def pictures_svg():
    defs = ('<radialGradient id="pic_vignette" r=".75"><stop offset=".55" stop-color="#211d33" stop-opacity="0"/>'
            '<stop offset="1" stop-color="#211d33" stop-opacity=".9"/></radialGradient>\n' + ROOM_DEFS + '\n' +
            borrow_robo())
    asleep = g(scene() + bear_sitting(eyes='closed', head_turn=12) + bear_zz() + bars() + near())
    awake = g(scene() + bear_sitting() + bars() + near())
    out = []
    # The bear asleep behind its bolt: the handle on its side of the bars.
    out.append(card('STAGE_CAGE_1', 290, 470, 1.25, asleep))
    # The tide lines on the wall outside, the puddles below them.
    out.append(card('STAGE_CAGE_2', 70, 640, 1.5, awake))
    # The bar worn to a waist, and the heap of its dust below.
    out.append(card('STAGE_CAGE_3', 452, 540, 1.7, awake))
    out.append(card('STAGE_CAGE_3_2', 455, 610, 2.2, awake))
    # The closing tableau: the bear in its open doorway, the wolf beside it, the protagonist by.
    tableau = g(scene() + bear_standing() + bars(door='open') + near() + wolf_at(60, 780) + glow()) + robo(560, 790)
    out.append(card('RESULT_CAGE', 318, 545, 0.56, tableau, 0.35))
    # Years before: the water over the floor, the wolf at the bar with its file.
    years = g(scene(after=True, tide_lines=False) + bear_sitting(eyes='scared') + bars(thin=False, dusty=False) +
              flood() + wolf_at(570, 790, flip=True, arm='file'))
    out.append(card('AFTER_CAGE', 420, 520, 0.95, years, 0.3))
    # The map's emblem: the bear behind its bars.
    out.append(picture('SELECT_BMP_18', 104, 104, 330, 470, 0.3, awake, 0.3))
    defs = defs.replace('cage_', 'pic_')
    out = [o.replace('cage_', 'pic_') for o in out]
    return ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="-200 -140 400 280" width="400" height="280">\n'
            '<!-- Written by draw.py from the stage\'s own drawings: the clear cards of the sleeping bear, the tide '
            'lines, the thin bar and its dust, the result card, the after card and the node of the stage map. -->\n'
            '<defs>\n<filter id="hand" x="-20%%" y="-20%%" width="140%%" height="140%%"><feTurbulence '
            'baseFrequency=".03" numOctaves="2" seed="18"/><feDisplacementMap in="SourceGraphic" scale="3.2" '
            'xChannelSelector="R" yChannelSelector="G"/></filter>\n%s\n</defs>\n%s</svg>\n') % (defs, ''.join(out))


if __name__ == '__main__':
    wolf, window_svg = wolf_svg()
    for name, text in (('cage.svg', room_svg()), ('bear.svg', bear_svg()), ('wolf.svg', wolf),
                       ('wolf_window.svg', window_svg), ('pictures.svg', pictures_svg())):
        with open(os.path.join(HERE, name), 'w', encoding='utf-8') as f:
            f.write(text)
