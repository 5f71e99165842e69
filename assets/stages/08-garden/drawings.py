#!/usr/bin/env python3
"""Writes stage 8's drawings as SVG: the two-screen garden (garden.svg), its four
tin flowers and the seedling (flowers.svg) and the storm night (weather.svg).
The drawings are made here so that the garden's bricks, grass and rain stay
easy to change; run it again after an edit, then pictures.py:

    python3 assets/stages/08-garden/drawings.py
"""
import math
import os
import random

OUT = os.path.dirname(os.path.abspath(__file__))
INK = '#211d33'
FILTER = ('<filter id="hand" x="-20%" y="-20%" width="140%" height="140%"><feTurbulence baseFrequency=".03" '
          'numOctaves="2" seed="8"/><feDisplacementMap in="SourceGraphic" scale="3.5" xChannelSelector="R" '
          'yChannelSelector="G"/></filter>')
PATCH = ('<path id="patch" d="M0 0C-4-12-17-12-14-2-13 2-6 1-6 1-13 4-8 13 0 4 8 13 13 4 6 1 6 1 13 2 14-2 '
         '17-12 4-12 0 0z" fill="#7fd6c8" stroke-width="1.8"/>')


def piece(pid, body, hidden=False, wobble=True, extra=''):
    return '<g id="%s" class="piece"%s%s%s>\n%s\n</g>\n' % (
        pid, ' filter="url(#hand)"' if wobble else '', ' display="none"' if hidden else '', extra, body)


def svg(viewbox, comment, defs, body):
    x, y, w, h = viewbox
    return ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="%g %g %g %g" width="%g" height="%g">\n'
            '<!-- %s -->\n<defs>\n%s\n</defs>\n'
            '<g stroke="%s" stroke-width="3" stroke-linejoin="round" stroke-linecap="round">\n%s</g>\n</svg>\n') % (
                x, y, w, h, w, h, comment, defs, INK, body)


R = random.Random(8)

# ---------------------------------------------------------------- the garden
GDEFS = FILTER + PATCH + '''
<linearGradient id="gsky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#2f3d63"/><stop offset=".45" stop-color="#6d6a8e"/><stop offset=".8" stop-color="#c98f86"/><stop offset="1" stop-color="#e6b58c"/></linearGradient>
<linearGradient id="gwater" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#9fb6c8"/><stop offset="1" stop-color="#5f7890"/></linearGradient>
<radialGradient id="glamp"><stop stop-color="#ffd98a" stop-opacity=".32"/><stop offset="1" stop-color="#ffc66b" stop-opacity="0"/></radialGradient>
<radialGradient id="gsun" cx=".5" cy=".5" r=".5"><stop stop-color="#ffe7b0" stop-opacity=".9"/><stop offset="1" stop-color="#ffd08a" stop-opacity="0"/></radialGradient>
<linearGradient id="gnight" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#0b0a1e" stop-opacity=".94"/><stop offset=".45" stop-color="#141230" stop-opacity=".66"/><stop offset="1" stop-color="#1b1838" stop-opacity=".5"/></linearGradient>
<radialGradient id="gdawn" cx=".5" cy=".25" r=".8"><stop stop-color="#ffe4b0" stop-opacity=".5"/><stop offset="1" stop-color="#ffc890" stop-opacity=".05"/></radialGradient>
'''


def sky():
    s = ['<path d="M-740 -150h1480v520h-1480z" fill="url(#gsky)" stroke="none"/>']
    # a low sun behind the town, and thin clouds
    s.append('<circle cx="250" cy="300" r="120" fill="url(#gsun)" stroke="none"/>')
    s.append('<circle cx="250" cy="300" r="34" fill="#ffe2a6" stroke="none" opacity=".85"/>')
    for cx, cy, w in [(-520, 40, 260), (-90, -20, 320), (420, 90, 280), (620, -60, 200), (-300, 150, 200)]:
        s.append('<path d="M%g %gq%g -26 %g -6q%g -30 %g 4q%g -8 %g 12z" fill="#9d8fa8" stroke="none" opacity=".55"/>' % (
            cx - w / 2, cy, w * .2, w * .35, w * .25, w * .4, w * .15, w * .25))
        s.append('<path d="M%g %gh%g" stroke="#e8c0a0" stroke-width="2" opacity=".6" fill="none"/>' % (cx - w / 3, cy + 10, w * .55))
    for i in range(26):
        x, y = R.uniform(-720, 720), R.uniform(-140, 80)
        s.append('<circle cx="%.0f" cy="%.0f" r="%.1f" fill="#f3e9d2" stroke="none" opacity=".7"/>' % (x, y, R.uniform(1, 2.2)))
    return ''.join(s)


def town():
    """The drowned town far off: roofs, a water tower, the whale's ferry pier; water before it."""
    s = ['<path d="M-740 330h1480v60h-1480z" fill="#7f7f9e" stroke="none"/>']
    x = -740
    pts = ['M-740 340']
    while x < 740:
        w = R.choice([40, 56, 70, 48])
        h = R.choice([30, 46, 60, 38, 72])
        kind = R.random()
        if kind < .5:
            pts.append('L%g %gL%g %gL%g %g' % (x, 340 - h, x + w / 2, 340 - h - 24, x + w, 340 - h))
        else:
            pts.append('L%g %gL%g %g' % (x, 340 - h, x + w, 340 - h))
        x += w
    pts.append('L740 360L-740 360z')
    s.append('<path d="%s" fill="#55597a" stroke="none"/>' % ''.join(pts))
    # water tower on screen 2, belfry on screen 1
    s.append('<path d="M-250 330v-90M-200 330v-90M-250 280l50-30M-200 280l-50-30" stroke="#45496a" stroke-width="5" fill="none"/>'
             '<path d="M-268 240q43-40 86 0v-40h-86z" fill="#45496a" stroke="none"/><path d="M-272 204l47-34 47 34z" fill="#45496a" stroke="none"/>')
    s.append('<path d="M470 340v-110l22-40 22 40v110z" fill="#45496a" stroke="none"/><circle cx="492" cy="248" r="7" fill="#f0c27a" stroke="none" opacity=".8"/>')
    for i in range(14):
        x = R.uniform(-700, 700)
        s.append('<rect x="%.0f" y="%.0f" width="6" height="8" fill="#f0c27a" stroke="none" opacity=".75"/>' % (x, R.uniform(300, 325)))
    return ''.join(s)


def wall():
    """The brick garden wall, across both screens, with its coping and ivy; the gate on screen 2."""
    s = ['<path d="M-740 350h1480v320h-1480z" fill="#8a6a62" stroke="none"/>']
    for row in range(11):
        y = 360 + row * 28
        off = 0 if row % 2 else 30
        s.append('<path d="M-740 %dh1480" stroke="#6e524c" stroke-width="2" fill="none"/>' % y)
        for bx in range(-740 - off, 760, 60):
            s.append('<path d="M%d %dv28" stroke="#6e524c" stroke-width="2" fill="none"/>' % (bx, y))
        for k in range(4):
            bx = R.randrange(-740, 740)
            s.append('<rect x="%d" y="%d" width="56" height="24" fill="#9a7a6e" stroke="none" opacity=".6"/>' % (bx - bx % 60 + off % 60 + 2, y + 2))
    s.append('<path d="M-740 336h1480v22h-1480z" fill="#a4938a"/><path d="M-740 358h1480" stroke-width="3"/>')
    s.append('<path d="M-740 352h1480v6h-1480z" fill="#7e6f68" stroke="none"/>')
    return ''.join(s)


def ivy(x0, y0, n, spread):
    s = ['<path d="M%g %g' % (x0, y0)]
    pts = []
    x, y = x0, y0
    for i in range(n):
        x += R.uniform(-spread, spread)
        y += R.uniform(18, 30)
        s.append('Q%g %g %g %g' % (x + R.uniform(-20, 20), y - 10, x, y))
        pts.append((x, y))
    s.append('" fill="none" stroke="#3e5a48" stroke-width="3"/>')
    for (x, y) in pts:
        for side in (-1, 1):
            lx, ly = x + side * 12, y + R.uniform(-6, 6)
            s.append('<path d="M%g %gq%g -12 %g -2q-%g 12 -%g 2z" fill="#5b7d5e" stroke-width="2" transform="rotate(%d %g %g)"/>' % (
                lx - 9, ly, 9, 18, 9, 18, R.randrange(-40, 40), lx, ly))
    return ''.join(s)


def gate():
    return ('<path d="M-590 672v-210q70-70 140 0v210z" fill="#4a3a36"/>'
            '<path d="M-578 672v-204q58-56 116 0v204z" fill="#6d7d6a"/>'
            '<path d="M-520 446v226" stroke-width="2.5"/><path d="M-578 520h116M-578 610h116" stroke="#55644f" stroke-width="6"/>'
            '<path d="M-548 470v200M-492 470v200" stroke="#55644f" stroke-width="2" opacity=".8"/>'
            '<circle cx="-500" cy="566" r="7" fill="#b98a4a"/><path d="M-500 573v12" stroke-width="3"/>'
            '<path d="M-600 462q80-88 160 0" fill="none" stroke="#a4938a" stroke-width="14"/><path d="M-600 462q80-88 160 0" fill="none"/>')


def ground():
    s = ['<path d="M-740 660h1480v610h-1480z" fill="#5d6b4e" stroke="none"/>',
         '<path d="M-740 662q200-8 400 0t400 2 680-4v20h-1480z" fill="#4c5a42" stroke="none"/>',
         '<path d="M-740 660h1480" stroke-width="2.5"/>']
    # the path of stepping stones
    for (x, y, rx, ry) in [(-440, 760, 56, 16), (-300, 790, 60, 17), (-160, 760, 54, 15), (10, 800, 62, 17),
                          (-600, 800, 50, 15), (330, 880, 70, 20), (130, 900, 66, 19), (-40, 920, 72, 20),
                          (-380, 930, 74, 21), (520, 910, 70, 20)]:
        s.append('<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="#a09a8c"/><path d="M%g %gq%g -%g %g 0" fill="none" stroke="#c4bdae" stroke-width="2.5"/>' % (
            x, y, rx, ry, x - rx * .6, y - 2, rx * .6, ry * .6, rx * 1.2))
    for i in range(60):
        x, y = R.uniform(-740, 740), R.uniform(690, 1260)
        s.append('<path d="M%.0f %.0fl-4 -14M%.0f %.0fl2 -16M%.0f %.0fl7 -12" stroke="#3f4c37" stroke-width="2" fill="none"/>' % (x, y, x + 4, y, x + 8, y))
    s.append('<path d="M-740 1040h1480v230h-1480z" fill="#211d33" stroke="none" opacity=".18"/>')
    return ''.join(s)


def shed():
    return ('<path d="M500 690v-330h260v330z" fill="#7d6a58"/>'
            + ''.join('<path d="M%d 362v328" stroke="#655444" stroke-width="2" fill="none"/>' % x for x in range(520, 760, 22)) +
            '<path d="M480 372l150-70 150 70z" fill="#5a4d5e"/><path d="M480 372l150-70 150 70" fill="none" stroke-width="3.5"/>'
            '<path d="M484 366l146-68" stroke="#7a6c80" stroke-width="3" fill="none"/>'
            # the window with a pot on the sill
            '<rect x="640" y="420" width="72" height="64" fill="#3c4464"/><path d="M676 420v64M640 452h72" stroke-width="3"/>'
            '<rect x="640" y="420" width="72" height="64" fill="none" stroke="#c9b89a" stroke-width="4"/>'
            '<path d="M634 488h84v8h-84z" fill="#a08c74"/>'
            # the gutter, and its downpipe to the barrel
            '<path d="M470 376h104v14h-104z" fill="#8f9aa4"/><path d="M474 380h96" stroke="#b9c2c9" stroke-width="2" fill="none"/>'
            '<path d="M552 390v120q0 18 -14 22" fill="none" stroke-width="16"/><path d="M552 390v120q0 18 -14 22" fill="none" stroke="#8f9aa4" stroke-width="10"/>'
            '<path d="M548 400v100" stroke="#b9c2c9" stroke-width="2" fill="none"/>'
            '<path d="M544 440h16M544 490h16" stroke-width="3"/>')


def barrel():
    """The rain barrel, brimming, a drop running over its rim."""
    return ('<ellipse cx="590" cy="752" rx="76" ry="12" fill="#211d33" stroke="none" opacity=".4"/>'
            '<path d="M530 548q-10 100 0 200h120q10-100 0-200z" fill="#8a6246"/>'
            '<path d="M612 548q14 100 0 200h38q10-100 0-200z" fill="#6b4a36" stroke="none"/>'
            '<path d="M526 590q64 10 128 0M524 700q66 10 132 0" fill="none" stroke="#3b3a44" stroke-width="9"/>'
            '<path d="M526 590q64 10 128 0M524 700q66 10 132 0" fill="none" stroke="#8f9aa4" stroke-width="4"/>'
            + ''.join('<path d="M%d 552q-4 96 0 194" stroke="#6b4a36" stroke-width="2" fill="none"/>' % x for x in (556, 580, 604, 628)) +
            '<ellipse cx="590" cy="548" rx="62" ry="14" fill="#5a4030"/>'
            '<ellipse cx="590" cy="549" rx="55" ry="10" fill="url(#gwater)" stroke-width="2"/>'
            '<path d="M558 546q16-4 30 0M600 550q12-3 22 0" stroke="#e8f2f6" stroke-width="2" fill="none"/>'
            '<path d="M536 552q-6 26-4 40" stroke="#9fc3d8" stroke-width="4" fill="none"/><path d="M532 598q-4 8 0 12q4-4 0-12z" fill="#9fc3d8" stroke-width="1.5"/>'
            '<ellipse cx="520" cy="752" rx="18" ry="4" fill="#7a96aa" stroke="none" opacity=".7"/>'
            # the little brass tap, shut, on the side that faces the garden
            '<path d="M506 640h21v12h-21z" fill="#b98a4a"/><path d="M511 642h13" stroke="#e2c27a" stroke-width="2" fill="none"/>'
            '<path d="M508 634v24" stroke-width="5"/>')


def post_and_can():
    """The post on the left of screen 1; the watering can hangs from its hook, dry, webbed."""
    return ('<path d="M20 690v-500h22v500z" fill="#8a6a4c"/><path d="M34 196v494" stroke="#6d5038" stroke-width="6" fill="none"/>'
            '<path d="M14 190h34v-10h-34z" fill="#6d5038"/>'
            '<path d="M42 214h36v6h-30" fill="none" stroke-width="4"/><path d="M78 214v14" stroke-width="4"/>'
            # the can: body, handle over the hook, long spout with its rose
            '<g transform="rotate(-8 96 270)">'
            '<path d="M62 246h70l6 64h-82z" fill="#7f9aa0"/><path d="M112 246h20l6 64h-22z" fill="#627c82" stroke="none"/>'
            '<path d="M56 310h82" stroke-width="3"/><path d="M62 246h70" stroke-width="3"/>'
            '<path d="M70 246q26-40 54 0" fill="none" stroke-width="8"/><path d="M70 246q26-40 54 0" fill="none" stroke="#9fb7bc" stroke-width="3"/>'
            '<path d="M62 290l-46-44" stroke-width="10" fill="none"/><path d="M62 290l-46-44" stroke="#9fb7bc" stroke-width="5" fill="none"/>'
            '<ellipse cx="12" cy="242" rx="10" ry="14" fill="#b9c2c9" transform="rotate(-46 12 242)"/>'
            '<circle cx="10" cy="238" r="1.4" fill="#211d33" stroke="none"/><circle cx="15" cy="244" r="1.4" fill="#211d33" stroke="none"/><circle cx="8" cy="246" r="1.4" fill="#211d33" stroke="none"/>'
            '<path d="M74 262q10 6 20 2M100 284q14 4 24-4" stroke="#a0653e" stroke-width="4" fill="none" opacity=".8"/>'
            '<circle cx="118" cy="268" r="5" fill="#a0653e" stroke="none" opacity=".8"/><circle cx="80" cy="296" r="4" fill="#a0653e" stroke="none" opacity=".7"/>'
            '</g>'
            # the cobweb over the spout and hook
            '<g stroke="#e8e2d6" stroke-width="1.3" fill="none" opacity=".85">'
            '<path d="M0 230L34 220M0 230L22 204M0 230L-2 260M0 230L28 250"/>'
            '<path d="M12 226q4 -6 6 -14M18 222q8 4 10 18M10 236q-6 10-10 18M6 214q-6 6-6 16"/>'
            '<path d="M20 220q6 8 12 20M-2 246q8-4 16 0"/></g>')


def bed():
    """The raised bed of brick, its soil dry and cracked."""
    s = ['<path d="M150 700v-42h370v42z" fill="#9a5c48"/>',
         '<path d="M150 672h370M150 686h370" stroke="#7a4638" stroke-width="2" fill="none"/>']
    for i, x in enumerate(range(150, 520, 37)):
        s.append('<path d="M%d %dv14" stroke="#7a4638" stroke-width="2" fill="none"/>' % (x + (18 if i % 2 else 0), 658))
    s.append('<path d="M146 658h378v-8q-190-14-378 0z" fill="#8a7560"/>')
    s.append('<path d="M170 652l20 2 8-4M240 652l14-3 10 4 8-3M330 654l16-4 6 3M410 652l20 2 12-4M470 654l10-3" stroke="#5e4a3a" stroke-width="2" fill="none"/>')
    s.append('<ellipse cx="335" cy="706" rx="200" ry="10" fill="#211d33" stroke="none" opacity=".3"/>')
    # petals dropped by the four, curled and faded, on the dry soil
    for (x, y, col, rot) in [(232, 650, '#c9a04a', 20), (262, 654, '#b0554c', -30), (318, 648, '#e6dcc6', 60),
                             (350, 654, '#c9a04a', -70), (404, 650, '#6f86b8', 15), (436, 652, '#b58a3e', 110)]:
        s.append('<path d="M%d %dq9 -9 18 0q-9 7 -18 0z" fill="%s" stroke-width="2" transform="rotate(%d %d %d)"/>' % (
            x, y, col, rot, x + 9, y))
    # the trowel stuck in the soil, a glove on the edge
    s.append('<path d="M458 650l18-52" stroke-width="7"/><path d="M458 650l18-52" stroke="#8a6a4c" stroke-width="3"/>'
             '<path d="M450 654q-10 24 4 36q18-16 8-40z" fill="#8f9aa4"/>')
    s.append('<path d="M166 660q-6-18 8-22l30 2q12 6 4 20z" fill="#c9a04a"/><path d="M176 640v-10M186 638v-12M196 640v-10" stroke-width="4"/>')
    return ''.join(s)


def screen2_old():
    """The sundial and the wheelbarrow with its pots, on screen 2."""
    return ('<ellipse cx="-380" cy="726" rx="54" ry="10" fill="#211d33" stroke="none" opacity=".35"/>'
            '<path d="M-404 724l6-130h36l6 130z" fill="#b5ad9c"/><path d="M-378 594h16l6 130h-18z" fill="#968e7e" stroke="none"/>'
            '<path d="M-420 594h80v-14h-80z" fill="#c9c1b0"/><ellipse cx="-380" cy="578" rx="44" ry="10" fill="#d6cfbf"/>'
            '<path d="M-380 578l-6-26 14 26z" fill="#b98a4a"/><path d="M-410 576l6 2M-352 576l-6 2M-380 570v4" stroke-width="2"/>'
            # wheelbarrow, tipped pots
            '<ellipse cx="-230" cy="752" rx="90" ry="10" fill="#211d33" stroke="none" opacity=".35"/>'
            '<path d="M-300 668h130l-20 50h-96z" fill="#a8463f"/><path d="M-200 668h30l-20 50h-20z" fill="#86362f" stroke="none"/>'
            '<path d="M-300 668h130" stroke-width="4"/>'
            '<circle cx="-168" cy="732" r="20" fill="#4a3a36"/><circle cx="-168" cy="732" r="6" fill="#b98a4a"/>'
            '<path d="M-290 718l-10 32M-210 718l-4 32" stroke-width="5"/>'
            '<path d="M-300 676l-70 -24M-300 690l-70 -20" stroke-width="6"/>'
            '<path d="M-280 668l8-34h36l8 34z" fill="#c07a52"/><path d="M-282 634h44v-8h-44z" fill="#d08c62"/>'
            '<path d="M-230 662l30-22 22 28-30 20z" fill="#c07a52"/>'
            '<path d="M-262 626q-8-24 4-36q10 14-4 36M-258 626q12-18 26-16q-8 14-26 16" fill="#6f8a5a" stroke-width="2"/>')


def screen2():
    return '<g transform="translate(-50 0)">' + screen2_old() + '</g>'


def seedling_soil():
    return ('<ellipse cx="-100" cy="716" rx="84" ry="18" fill="#3e3428"/>'
            '<ellipse cx="-96" cy="716" rx="60" ry="11" fill="#4a3c2e" stroke="none"/>'
            '<path d="M-140 714q10 4 20 0M-70 718q12 3 22-2" stroke="#6b8aa0" stroke-width="2" fill="none" opacity=".8"/>'
            '<ellipse cx="-84" cy="720" rx="16" ry="3.5" fill="#8fb0c4" stroke="none" opacity=".7"/>')


def near():
    """The near layer: tall grass at the foot, a fallen petal, a snail shell."""
    s = []
    for x in list(range(-760, 760, 26)):
        h = R.uniform(30, 80)
        base = 1080 + R.uniform(-10, 30)
        s.append('<path d="M%g %gq%g -%g %g -%g" fill="none" stroke="#2f3a2c" stroke-width="6"/>' % (x, base + 60, R.uniform(-10, 10), h / 2, R.uniform(-16, 16), h))
    s.append('<path d="M-760 1100q380 -30 760 0t760 0v180h-1520z" fill="#2f3a2c" stroke="none"/>')
    s.append('<g transform="translate(-470 830) rotate(20)"><path d="M0 0q20-14 34 2q-16 14-34-2z" fill="#c9a04a" opacity=".9"/></g>')
    s.append('<g transform="translate(420 840) rotate(-30)"><path d="M0 0q18-12 30 2q-14 12-30-2z" fill="#b0554c" opacity=".9"/></g>')
    s.append('<path d="M250 760q-2-16 12-18q14 2 12 16q-6 6-24 2z" fill="#c9b48a"/><path d="M258 748q6-2 8 6q-4 4-8 0" fill="none" stroke-width="2"/>')
    return ''.join(s)


def night_wash():
    return ('<rect x="-740" y="-150" width="1480" height="1420" fill="url(#gnight)" stroke="none"/>'
            + ''.join('<path d="M%g %gq%g -30 %g -8q40 -28 %g 6q%g 4 %g 20z" fill="#1a1a34" stroke="none" opacity=".7"/>' % (
                x, y, w * .2, w * .4, w * .3, w * .2, w * .1) for (x, y, w) in [(-700, 20, 420), (-260, -40, 480), (200, 40, 460), (560, -10, 300)]))


def dawn_wash():
    s = ['<rect x="-740" y="-150" width="1480" height="1420" fill="url(#gdawn)" stroke="none"/>']
    for (x, y) in [(-150, 640), (-40, 630), (60, 600), (150, 580), (-96, 690)]:
        s.append('<circle cx="%g" cy="%g" r="3.5" fill="#f3f6ff" stroke="none" opacity=".9"/>' % (x, y))
    return ''.join(s)


def garden_svg():
    body = ''
    body += piece('garden_sky', sky(), wobble=False, extra=' data-density="1"')
    body += piece('garden_town', town())
    body += piece('garden_wall', wall() + ivy(-660, 360, 9, 16) + ivy(-140, 360, 7, 14) + ivy(420, 360, 6, 10) + gate())
    body += piece('garden_ground', ground())
    body += piece('garden_shed', shed())
    body += piece('garden_post', '<g transform="translate(30 0)">' + post_and_can() + '</g>')
    body += piece('garden_screen2', screen2() + seedling_soil())
    body += piece('garden_bed', bed())
    body += piece('garden_barrel', barrel())
    body += piece('garden_near', near())
    body += piece('garden_glow', '<ellipse cx="140" cy="640" rx="230" ry="220" fill="url(#glamp)" stroke="none"/>'
                  '<ellipse cx="-600" cy="640" rx="230" ry="220" fill="url(#glamp)" stroke="none"/>', wobble=False,
                  extra=' data-density="1"')
    body += piece('garden_night', night_wash(), hidden=True, wobble=False, extra=' data-density="1"')
    body += piece('garden_dawn', dawn_wash(), hidden=True, wobble=False, extra=' data-density="1"')
    return svg((-740, -150, 1480, 1420),
               "Stage 8's walled garden at dusk, two screens wide: screen 1 (x 0 to 640) with the shed, its rain barrel, "
               "the raised bed and the post with the watering can; screen 2 (x -640 to 0) with the gate, the sundial, "
               "the wheelbarrow and the seedling's patch of wet soil. Hidden: the storm night and the dawn.",
               GDEFS, body)


open(os.path.join(OUT, 'garden.svg'), 'w').write(garden_svg())
print('garden.svg written')

# ---------------------------------------------------------------- the flowers
FDEFS = FILTER + PATCH


def tube(d, w=17, color='#8a9068', hi='#b0b48c'):
    return ('<path d="%s" fill="none" stroke-width="%g"/><path d="%s" fill="none" stroke="%s" stroke-width="%g"/>'
            '<path d="%s" fill="none" stroke="%s" stroke-width="1.6" transform="translate(-2 -1)" opacity=".8"/>') % (
                d, w, d, color, w - 6, d, hi)


def leaf(x0, y0, x1, y1, bulge, color='#7d8a5e', shade='#626d48', patch=False, droop=0):
    """A long tin leaf from (x0, y0) to (x1, y1), bulging by `bulge` above the line."""
    mx, my = (x0 + x1) / 2, (y0 + y1) / 2
    dx, dy = x1 - x0, y1 - y0
    L = math.hypot(dx, dy)
    nx, ny = dy / L, -dx / L
    if nx * 0 + ny > 0:
        nx, ny = -nx, -ny
    ax, ay = mx + nx * bulge, my + ny * bulge
    bx, by = mx - nx * bulge * .55, my - ny * bulge * .55 + droop
    s = '<path d="M%g %gQ%g %g %g %gQ%g %g %g %gz" fill="%s"/>' % (x0, y0, ax, ay, x1, y1, bx, by, x0, y0, color)
    s += '<path d="M%g %gQ%g %g %g %gQ%g %g %g %gz" fill="%s" stroke="none"/>' % (
        x0, y0, (x0 + x1) / 2, (y0 + y1) / 2 + 2, x1, y1, bx, by, x0, y0, shade)
    s += '<path d="M%g %gQ%g %g %g %g" fill="none" stroke-width="2"/>' % (x0, y0, (ax + bx) / 2, (ay + by) / 2, x1, y1)
    # rivets along the vein, and a rust fleck
    for t in (.3, .6):
        px = x0 + dx * t
        py = y0 + dy * t + (bulge * .1)
        s += '<circle cx="%g" cy="%g" r="2.2" fill="#c8c2b4" stroke-width="1.2"/>' % (px, py - bulge * .25)
    s += '<circle cx="%g" cy="%g" r="5" fill="#8a5a3a" stroke="none" opacity=".55"/>' % (x0 + dx * .78, y0 + dy * .78 - bulge * .2)
    if patch:
        s += '<use href="#patch" transform="translate(%g %g) rotate(%g) scale(.9)"/>' % (
            x0 + dx * .45, y0 + dy * .45 - bulge * .32, math.degrees(math.atan2(dy, dx)) + 180)
    return s


FACE_EYES = '<ellipse cx="-11" cy="-2" rx="3.6" ry="6"/><ellipse cx="11" cy="-2" rx="3.6" ry="6"/>'
FACE_SHUT = '<path d="M-16 -1q5 4 10 0M6 -1q5 4 10 0"/>'
MOUTH_SAD = '<path d="M-6 14q6-5 12 0" fill="none" stroke-width="2.6"/>'
MOUTH_OPEN = '<ellipse cx="0" cy="13" rx="5.5" ry="4.5" fill="#5a2a34" stroke-width="2.4"/>'


def head_tulip():
    return ('<path d="M-40 -20q-6 44 18 58q22 10 44 0q24-14 18-58l-14 14-12-26-12 26-12-26-14 26z" fill="#b0554c"/>'
            '<path d="M16 -34l12 26 12-12q6 44-18 58q-10 4-22 6q28-26 16-78z" fill="#8a3e38" stroke="none"/>'
            '<path d="M-40 -20q-6 44 18 58q22 10 44 0q24-14 18-58" fill="none"/>'
            '<path d="M-40 -20l-8 -10q4 8 8 10zM40 -20l8 -12q-4 8-8 12z" fill="#7a5a3a"/>'
            '<path d="M-28 -6q-4 18 4 34" stroke="#d88a7a" stroke-width="3" fill="none"/>'
            '<ellipse cx="0" cy="4" rx="26" ry="24" fill="#e9c9a8" stroke-width="2.2"/>'
            '<g fill="#f29a6b" stroke="none" opacity=".45"><ellipse cx="-17" cy="9" rx="5" ry="3"/><ellipse cx="17" cy="9" rx="5" ry="3"/></g>'
            '<path d="M-34 -30l-4-8M34 -32l3-9" stroke="#7a5a3a" stroke-width="3"/>')


def head_sunflower():
    s = []
    for i in range(16):
        a = i * 22.5
        droop = 14 if i in (3, 4, 5, 6, 7) else 0
        col = '#b58a3e' if i % 3 == 0 else '#c9a04a'
        if i in (5, 6):
            col = '#8a6a3a'
        s.append('<path d="M0 -36q-10 -20 0 -%g q10 20 0 %g z" fill="%s" stroke-width="2.4" transform="rotate(%g) rotate(%g 0 -36)"/>' % (
            34 + (4 if i % 2 else 0), 34 + (4 if i % 2 else 0), col, a, droop))
    s.append('<circle r="38" fill="#6b4a36"/>')
    s.append('<circle r="30" fill="#7d5a40" stroke="none"/>')
    for i in range(18):
        a = R.uniform(0, 6.28)
        r = R.uniform(22, 34)
        s.append('<circle cx="%.1f" cy="%.1f" r="1.8" fill="#4a3226" stroke="none"/>' % (r * math.cos(a), r * math.sin(a)))
    s.append('<ellipse cx="0" cy="4" rx="22" ry="20" fill="#d9a86a" stroke-width="2"/>')
    s.append('<g fill="#f29a6b" stroke="none" opacity=".5"><ellipse cx="-14" cy="9" rx="4.5" ry="3"/><ellipse cx="14" cy="9" rx="4.5" ry="3"/></g>')
    return ''.join(s)


def head_bluebell():
    return ('<path d="M-30 -34q-4 40 -10 56l12 -6 8 10 10-8 10 8 8-10 12 6q-6-16-10-56q-20-14-40 0z" fill="#6f86b8"/>'
            '<path d="M14 -38q4 38 20 58l6 2q-6-16-10-56q-8-6-16-4z" fill="#566a98" stroke="none"/>'
            '<path d="M-30 -34q20-14 40 0" fill="none"/>'
            '<path d="M-38 22l12-6 8 10 10-8 10 8 8-10 12 6" fill="none" stroke="#8a7090" stroke-width="2"/>'
            '<path d="M-20 -24q-4 20-4 36" stroke="#a9bbe0" stroke-width="3" fill="none"/>'
            '<ellipse cx="-2" cy="2" rx="20" ry="19" fill="#dfe2ea" stroke-width="2.2"/>'
            '<g fill="#f29a6b" stroke="none" opacity=".4"><ellipse cx="-14" cy="8" rx="4" ry="2.6"/><ellipse cx="12" cy="8" rx="4" ry="2.6"/></g>'
            '<path d="M-2 -40v-8" stroke-width="5"/>')


def head_lily():
    s = []
    for a, l, col in [(-80, 52, '#d8cdb4'), (-30, 56, '#e6dcc6'), (20, 54, '#e6dcc6'), (70, 50, '#d8cdb4'),
                      (140, 44, '#cbbf9f'), (-140, 44, '#cbbf9f')]:
        s.append('<path d="M0 0q-16 -%g 0 -%g q6 -2 10 6q-2 -6 -4 -8q14 %g -6 %g z" fill="%s" stroke-width="2.6" transform="rotate(%g)"/>' % (
            l * .55, l, l * .5, l, col, a))
        s.append('<path d="M0 -%gl2 -6" stroke="#8a6a4a" stroke-width="3" transform="rotate(%g)"/>' % (l - 4, a))
    s.append('<circle r="30" fill="#efe6d2" stroke-width="2.4"/>')
    s.append('<path d="M10 -28q20 14 10 36q-10 14-22 16q26-20 12-52z" fill="#d6cab0" stroke="none"/>')
    s.append('<circle r="30" fill="none" stroke-width="2.4"/>')
    s.append('<path d="M-6 -30l-2 -10M6 -30l3 -10" stroke="#c9a04a" stroke-width="3"/>')
    s.append('<g fill="#f29a6b" stroke="none" opacity=".4"><ellipse cx="-16" cy="9" rx="4.5" ry="3"/><ellipse cx="16" cy="9" rx="4.5" ry="3"/></g>')
    return ''.join(s)


# key: (root x, stem path, neck, head centre, head angle, head drawing, leaf, scale)
FLOWERS = {
    # D, the lily: the oldest, leftmost, its long leaf reaching over to the seedling
    'd': dict(root=214, stem='M214 656C220 520 212 410 184 362Q162 334 136 346', neck=(136, 346), head=(112, 378), angle=-38,
              draw=head_lily, leaves=[(214, 566, -206, 572, 74), (212, 520, 268, 470, 20)], scale=1.3, patch=0),
    # C, the bluebell: a short stem, the bell hanging low
    'c': dict(root=292, stem='M292 656C296 540 288 462 262 424Q244 398 222 408', neck=(222, 408), head=(206, 444), angle=-26,
              draw=head_bluebell, leaves=[(292, 590, -70, 566, 66), (290, 530, 346, 490, 18)], scale=1.35, patch=0),
    # B, the sunflower: the tallest, its great head bowed over the rest
    'b': dict(root=376, stem='M376 656C384 470 376 320 336 276Q314 256 290 270', neck=(290, 270), head=(262, 310), angle=-30,
              draw=head_sunflower, leaves=[(376, 586, 50, 556, 64), (378, 470, 436, 430, 20)], scale=1.3, patch=1),
    # A, the tulip: proud still, on the right
    'a': dict(root=456, stem='M456 656C462 520 454 416 424 366Q406 340 380 350', neck=(380, 350), head=(356, 388), angle=-34,
              draw=head_tulip, leaves=[(456, 584, 170, 556, 60), (458, 500, 506, 456, 18)], scale=1.3, patch=0),
}


def flower_pieces(k, f, prefix='garden_'):
    p = prefix + k
    stem = []
    for i, (x0, y0, x1, y1, b) in enumerate(f['leaves']):
        if i == 0:
            continue
        stem.append(leaf(x0, y0, x1, y1, b))
    stem.append(tube(f['stem']))
    # the crease where the stem gave way
    stem.append('<circle cx="%g" cy="%g" r="4" fill="#c8c2b4" stroke-width="1.6"/>' % f['neck'])
    stem.append('<circle cx="%g" cy="%g" r="6" fill="#8a5a3a" stroke="none" opacity=".6"/>' % (f['root'] + 2, 610))
    (x0, y0, x1, y1, b) = f['leaves'][0]
    stem.append(leaf(x0, y0, x1, y1, b, patch=True))
    stem.append('<ellipse cx="%g" cy="658" rx="20" ry="5" fill="#211d33" stroke="none" opacity=".35"/>' % f['root'])
    hx, hy = f['head']
    tr = 'translate(%g %g) rotate(%g) scale(%g)' % (hx, hy, f['angle'], f['scale'])
    out = piece(p + '_stem', ''.join(stem))
    out += piece(p + '_head', '<g transform="%s">%s</g>' % (tr, f['draw']()))
    out += piece(p + '_eyes', '<g transform="%s" fill="#211d33" stroke="none">%s</g>' % (tr, FACE_EYES))
    out += piece(p + '_eyes_closed', '<g transform="%s" fill="none" stroke-width="2.8">%s</g>' % (tr, FACE_SHUT), hidden=True)
    out += piece(p + '_mouth', '<g transform="%s">%s</g>' % (tr, MOUTH_SAD))
    out += piece(p + '_mouth_open', '<g transform="%s">%s</g>' % (tr, MOUTH_OPEN), hidden=True)
    return out


def seedling(x=-100, y=712, awake=False, cower=False):
    """The seedling: a tin sprout two leaves high, with a bud, and its plant tag."""
    lean = -18 if cower else 0
    s = ['<g transform="translate(%g %g) scale(1.3)">' % (x, y)]
    # the tag on its stick, with the butterfly
    s.append('<path d="M34 4v-62" stroke-width="5"/><path d="M34 4v-62" stroke="#b98a4a" stroke-width="2"/>')
    s.append('<path d="M18 -92h32v30h-32z" fill="#f3e9d2"/><use href="#patch" transform="translate(34 -76) scale(.9)"/>')
    s.append('<g transform="rotate(%g 0 0)">' % lean)
    s.append(tube('M0 2C2 -20 -2 -40 0 -56', w=9, color='#8fc27a', hi='#c4e6a8'))
    s.append('<path d="M0 -30q-30 -16 -34 4q18 10 34 -4z" fill="#8fc27a"/><path d="M0 -30q-20 -2 -32 2" fill="none" stroke-width="1.6"/>')
    s.append('<path d="M0 -40q28 -20 34 0q-18 12 -34 0z" fill="#a2d08a"/><path d="M0 -40q18 -6 32 -2" fill="none" stroke-width="1.6"/>')
    if awake:
        # its first flower, open: five small petals round a face
        for a in range(0, 360, 72):
            s.append('<ellipse cx="0" cy="-84" rx="9" ry="14" fill="#f2c6d0" stroke-width="2.2" transform="rotate(%d 0 -70)"/>' % a)
        s.append('<circle cx="0" cy="-70" r="13" fill="#f7e6a8" stroke-width="2.2"/>')
    else:
        s.append('<path d="M0 -56q-16 -8 -12 -24q12 -8 24 0q4 16 -12 24z" fill="#a8c98a"/>')
        s.append('<path d="M-6 -76q6 -12 12 0" fill="#f2c6d0" stroke-width="2"/>')
    s.append('</g></g>')
    return ''.join(s)


def seedling_face(x=-100, y=712, awake=False, cower=False):
    if awake:
        return ('<g transform="translate(%g %g) scale(1.3)" fill="#211d33" stroke="none"><ellipse cx="-4" cy="-72" rx="1.8" ry="3"/>'
                '<ellipse cx="4" cy="-72" rx="1.8" ry="3"/><path d="M-3 -66q3 3 6 0" fill="none" stroke="#211d33" stroke-width="1.6"/></g>' % (x, y))
    lean = -18 if cower else 0
    return ('<g transform="translate(%g %g) scale(1.3) rotate(%g 0 0)" fill="none" stroke-width="1.8"><path d="M-5 -66q2 2 4 0M2 -66q2 2 4 0"/></g>' % (x, y, lean))


def flowers_svg():
    body = ''
    for k in 'dcba':
        body += flower_pieces(k, FLOWERS[k])
    body += piece('garden_seedling', seedling() + seedling_face())
    body += piece('garden_seedling_cower', seedling(cower=True) + seedling_face(cower=True), hidden=True)
    body += piece('garden_bloom', seedling(awake=True), hidden=True)
    body += piece('garden_bloom_face', seedling_face(awake=True), hidden=True)
    # the drops that run off the lily's leaf onto the seedling
    body += piece('garden_drip', '<path d="M-196 594q-5 9-5 13a5 5 0 0 0 10 0q0-4-5-13z" fill="#9fc3d8" stroke-width="2"/>'
                  '<path d="M-172 628q-4 7-4 10a4 4 0 0 0 8 0q0-3-4-10z" fill="#9fc3d8" stroke-width="1.8"/>')
    return svg((-740, -150, 1480, 1420),
               "Stage 8's four tin flowers, bowed to the left over the seedling (A the tulip, B the sunflower, C the "
               "bluebell, D the lily), each in a stem with its leaves, a head, eyes and a mouth; and the seedling "
               "with its tag. Hidden: closed eyes, open mouths, the seedling cowering and in flower.", FDEFS, body)


open(os.path.join(OUT, 'flowers.svg'), 'w').write(flowers_svg())
print('flowers.svg written')


# ---------------------------------------------------------------- the storm night
def weather_svg():
    R2 = random.Random(88)
    body = ''
    # gusts: long curling strokes blowing from right to left across the view (x -240 .. 400 of the garden)
    g = []
    for (x, y, w) in [(380, 300, 260), (300, 420, 300), (420, 520, 220), (120, 360, 240), (200, 620, 280), (-60, 470, 220),
                      (20, 250, 200), (-160, 590, 180)]:
        g.append('<path d="M%g %gq-%g -26 -%g 0t-%g 4q-24 6-16 -16q10-8 18 2" fill="none" stroke="#e8eef6" stroke-width="4" opacity=".8"/>' % (
            x, y, w * .3, w * .55, w * .35))
    body += piece('garden_gust', ''.join(g), hidden=True)
    f = []
    for i in range(12):
        x, y = R2.uniform(-220, 400), R2.uniform(220, 660)
        col = R2.choice(['#c9a04a', '#b0554c', '#6f86b8', '#e6dcc6', '#6f8f68'])
        f.append('<path d="M%.0f %.0fq10 -10 20 0q-10 10 -20 0z" fill="%s" stroke-width="2" transform="rotate(%d %.0f %.0f)"/>' % (
            x, y, col, R2.randrange(0, 360), x, y))
    body += piece('garden_flying', ''.join(f), hidden=True)
    r = []
    for i in range(120):
        x, y = R2.uniform(-260, 420), R2.uniform(-150, 1100)
        r.append('<path d="M%.0f %.0fl-14 34" stroke="#c9d6e4" stroke-width="2.2" opacity=".75"/>' % (x, y))
    body += piece('garden_rain', ''.join(r), hidden=True, wobble=False)
    body += piece('garden_flash', '<rect x="-260" y="-150" width="680" height="1420" fill="#eef2ff" stroke="none" opacity=".75"/>'
                  '<path d="M300 -150l-30 120 24 6-40 130 20 4-36 110" fill="none" stroke="#fffbe6" stroke-width="6"/>',
                  hidden=True, wobble=False, extra=' data-density="1"')
    body += piece('garden_clearing', '<path d="M60 -150L-140 1270h620L320 -150z" fill="#ffe6b0" stroke="none" opacity=".22"/>'
                  '<ellipse cx="190" cy="120" rx="180" ry="90" fill="#ffe9bf" stroke="none" opacity=".35"/>',
                  hidden=True, wobble=False, extra=' data-density="1"')
    return svg((-740, -150, 1480, 1420), "Stage 8's storm night: the gusts, what they carry, the rain, a flash of "
               "lightning and the clearing at dawn, all hidden until an animation shows them.", FILTER, body)


open(os.path.join(OUT, 'weather.svg'), 'w').write(weather_svg())
print('weather.svg written')
