#!/usr/bin/env python3
"""Writes stage 20's drawings: the attic nursery over the toymaker's house at
night (attic.svg), with the three little ones in their beds, and the wooden
puppet who puts them to bed (puppet.svg).

The room's pieces are drawn where they stand, so that a clip placing one at
0, 0 shows it in place; the puppet stands with its feet on the origin and
faces left. Run it again after an edit:

    python3 assets/stages/20-pinocchio/draw.py
"""

import math
import os
import random
import re

HERE = os.path.dirname(os.path.abspath(__file__))
PATCH = ('<path d="M0 0C-4-12-17-12-14-2-13 2-6 1-6 1-13 4-8 13 0 4 8 13 13 4 6 1 6 1 13 2 14-2 17-12 4-12 0 0z" '
         'fill="#7fd6c8" stroke-width="1.8"/>')

HEAD = '''<svg xmlns="http://www.w3.org/2000/svg" viewBox="%s" width="%d" height="%d">
<!-- %s -->
<defs>
  <filter id="hand" x="-20%%" y="-20%%" width="140%%" height="140%%"><feTurbulence baseFrequency=".03" numOctaves="2" seed="20"/><feDisplacementMap in="SourceGraphic" scale="3.2" xChannelSelector="R" yChannelSelector="G"/></filter>
%s
</defs>
<g stroke="#211d33" stroke-width="3" stroke-linejoin="round" stroke-linecap="round">
%s</g>
</svg>
'''


def piece(name, body, hidden=False, extra=''):
    return '<g id="%s" class="piece" filter="url(#hand)"%s%s>\n%s\n</g>\n' % (
        name, ' display="none"' if hidden else '', extra, body)


def patch(x, y, rot=0, s=1):
    return '<g transform="translate(%g %g) rotate(%g) scale(%g)">%s</g>' % (x, y, rot, s, PATCH)


# ---------------------------------------------------------------- the room

def boards():
    rnd = random.Random(20)
    out = ['<path d="M-100 -150h840v860h-840z" fill="#3b2f47" stroke="none"/>']
    x = -100
    while x < 740:
        w = 46 + rnd.randint(-6, 10)
        tone = rnd.choice(['#41344d', '#3d3149', '#45374f', '#392d44'])
        out.append('<rect x="%d" y="-150" width="%d" height="860" fill="%s" stroke="#2a2134" stroke-width="2.5"/>'
                   % (x, w, tone))
        for _ in range(2):
            ky = rnd.randint(0, 640)
            out.append('<ellipse cx="%d" cy="%d" rx="4" ry="9" fill="none" stroke="#2f2539" stroke-width="2"/>'
                       % (x + rnd.randint(10, w - 10), ky))
        out.append('<path d="M%d -150v860" stroke="#564766" stroke-width="1.5" opacity=".5"/>' % (x + 4))
        x += w
    # the skirting board where the wall meets the floor
    out.append('<path d="M-100 676h840v22h-840z" fill="#2e2436"/>')
    return ''.join(out)


def roof():
    out = []
    # the two slopes of the roof come down on both sides, darker, crossed by rafters
    out.append('<path d="M-100 -150H210L-100 250z" fill="#251d30" stroke="none"/>')
    out.append('<path d="M430 -150H740V330z" fill="#251d30" stroke="none"/>')
    for k in range(1, 5):
        # rafters seen along each slope
        y = -150 + k * 80
        out.append('<path d="M-100 %g L%g -150" stroke="#1a1424" stroke-width="4" opacity=".8"/>' % (
            y, -100 + (y + 150) * 0.775))
        out.append('<path d="M740 %g L%g -150" stroke="#1a1424" stroke-width="4" opacity=".8"/>' % (
            y + 20, 740 - (y + 170) * 0.646))
    # the edges of the slopes, thick rafters
    out.append('<path d="M210 -150L-100 250" stroke-width="22"/><path d="M210 -150L-100 250" stroke="#5c4636" '
               'stroke-width="15"/><path d="M204 -146L-100 246" stroke="#7a5e48" stroke-width="4"/>')
    out.append('<path d="M430 -150L740 330" stroke-width="22"/><path d="M430 -150L740 330" stroke="#5c4636" '
               'stroke-width="15"/><path d="M436 -146L740 324" stroke="#7a5e48" stroke-width="4"/>')
    # the tie beam across the room, with its pegs
    out.append('<path d="M-100 128h840v30h-840z" fill="#4f3b30"/><path d="M-100 132h840" stroke="#7a5e48" '
               'stroke-width="4"/><path d="M-100 158h840" stroke="#2a1f22" stroke-width="5"/>')
    for x in (40, 330, 600):
        out.append('<circle cx="%d" cy="143" r="5" fill="#b98a4a"/>' % x)
    # a wooden bird hanging from the beam on a string
    out.append('<path d="M560 158v52" stroke-width="1.5"/><g transform="translate(560 222)">'
               '<path d="M-22 0q10-12 26-8 10 2 18-6-2 14-14 18-18 6-30-4z" fill="#c99a61"/>'
               '<path d="M-2-6l-10-18 16 14z" fill="#a8463f"/><circle cx="-14" cy="-2" r="2" fill="#211d33" '
               'stroke="none"/></g>')
    return ''.join(out)


def window(moon='crescent'):
    """A tall arched window in the gable, six small panes, the moon over the marsh."""
    arch = 'M196 314V222a44 44 0 0 1 88 0V314z'
    out = ['<path d="M186 318V220a54 54 0 0 1 108 0V318z" fill="#4a3829"/>',
           '<path d="%s" fill="#3d5488" stroke-width="3"/>' % arch]
    out.append('<clipPath id="pane_%s"><path d="%s"/></clipPath>' % (moon, arch))
    sky = ['<path d="M196 180h88v80h-88z" fill="#4d66a0" stroke="none"/>']
    if moon == 'crescent':
        sky.append('<circle cx="262" cy="214" r="16" fill="#f3ecd0" stroke="none"/>'
                   '<circle cx="269" cy="208" r="13" fill="#4d66a0" stroke="none"/>')
    else:
        sky.append('<circle cx="220" cy="214" r="15" fill="#f3ecd0" stroke="none"/><circle cx="215" cy="210" '
                   'r="3" fill="#ddd3b0" stroke="none"/>')
    sky.append(''.join('<circle cx="%d" cy="%d" r="1.8" fill="#f3ecd0" stroke="none"/>' % q
                       for q in [(210, 240), (232, 196), (276, 246), (250, 232)]))
    sky.append('<path d="M196 282q30-10 50-4t38-4v50h-88z" fill="#2c3a62" stroke="none"/>')
    sky.append('<path d="M204 290v-18M210 290v-24M216 290v-14M262 288v-20M268 288v-12M274 288v-18" fill="none" '
               'stroke="#1c2645" stroke-width="2.5"/>')
    sky.append('<path d="M198 300q30-6 50 0t36-2" fill="none" stroke="#8ea6d8" stroke-width="2" opacity=".6"/>')
    out.append('<g clip-path="url(#pane_%s)">%s</g>' % (moon, ''.join(sky)))
    bars = 'M240 178V314M196 250h88M196 284h88'
    out.append('<path d="%s" stroke-width="7"/><path d="%s" stroke="#6a503c" stroke-width="3"/>' % (bars, bars))
    out.append('<path d="%s" fill="none" stroke-width="4"/>' % arch)
    # the shutters, folded back against the wall
    out.append('<path d="M160 222q0-30 26-42V318h-26z" fill="#5c6f5a"/><path d="M320 222q0-30-26-42V318h26z" '
               'fill="#5c6f5a"/><path d="M166 240h14M166 270h14M166 300h14M300 240h14M300 270h14M300 300h14" '
               'stroke="#3e4f3d" stroke-width="3"/>')
    # the sill
    out.append('<path d="M176 314h128l8 12h-144z" fill="#6b513d"/><path d="M180 316h120" stroke="#8e6d50" '
               'stroke-width="3"/>')
    return ''.join(out)


def candle():
    return ''.join([
        '<circle cx="240" cy="276" r="46" fill="#ffcf7a" stroke="none" opacity=".18"/>',
        '<circle cx="240" cy="280" r="26" fill="#ffdf9a" stroke="none" opacity=".25"/>',
        '<ellipse cx="240" cy="314" rx="22" ry="6" fill="#b98a4a"/>',
        '<path d="M230 312v-30q10-4 20 0v30z" fill="#f3e9d2"/><path d="M244 284v26" stroke="#d8cbb0" stroke-width="4"/>',
        '<path d="M232 286q4 6 2 12" fill="none" stroke="#e8dcc0" stroke-width="2.5"/>',
        '<path d="M240 282v-5" stroke-width="2"/>',
        '<path d="M240 278c-8-8-4-18 0-26 4 8 8 18 0 26z" fill="#ffc35c" stroke-width="2"/>',
        '<path d="M240 274c-3-4-2-8 0-12 2 4 3 8 0 12z" fill="#fff4cf" stroke="none"/>',
    ])


def clock():
    return ''.join([
        '<path d="M440 176h60v110l-30 16-30-16z" fill="#5b4232"/>',
        '<path d="M444 180h52" stroke="#7d5e46" stroke-width="3"/>',
        '<path d="M432 176q38-30 76 0z" fill="#6d4f3b"/>',
        '<circle cx="470" cy="208" r="22" fill="#f3e9d2"/>',
        ''.join('<path d="M%g %gL%g %g" stroke-width="2"/>' % (
            470 + 17 * math.sin(a), 208 - 17 * math.cos(a), 470 + 20 * math.sin(a), 208 - 20 * math.cos(a))
            for a in [i * math.pi / 6 for i in range(12)]),
        '<path d="M470 208l-9-8M470 208l3-15" stroke-width="2.5"/><circle cx="470" cy="208" r="2.5" fill="#211d33"/>',
        '<path d="M452 240h36v40h-36z" fill="#2e2330"/>',
        '<path d="M470 240v26" stroke="#b98a4a" stroke-width="2"/><circle cx="470" cy="270" r="7" fill="#b98a4a"/>',
    ])


def door():
    return ''.join([
        '<path d="M-90 690V430q0-66 80-66t80 66v260z" fill="#2a2030"/>',
        '<path d="M-78 690V434q0-56 68-56t68 56v256z" fill="#5e4636"/>',
        '<path d="M-78 690V434q0-56 68-56t68 56v256z" fill="none" stroke="#3d2e26" stroke-width="3"/>',
        ''.join('<path d="M%d %dv%d" stroke="#4a362b" stroke-width="3"/>' % (x, 392 if abs(x + 10) < 40 else 420, 290)
                for x in (-50, -22, 6, 34)),
        '<path d="M-72 470h124M-72 620h124" stroke="#3a2b22" stroke-width="8"/>',
        '<path d="M-72 470h124M-72 620h124" stroke="#7a5a44" stroke-width="3"/>',
        '<circle cx="40" cy="560" r="7" fill="#b98a4a"/>',
        # a strip of light where the door stands ajar
        '<path d="M56 440v250h6V442z" fill="#e8b86a" stroke="none" opacity=".7"/>',
        '<path d="M-96 692h172v10h-172z" fill="#4a382c"/>',
    ])


def shelf():
    """The toymaker's rack: a saw, a mallet, a carving knife, and spare puppet parts on pegs."""
    return ''.join([
        '<path d="M92 340h150v86h-150z" fill="#6b513d"/>',
        '<path d="M96 344h142v78h-142z" fill="#7a5e48" stroke="none"/>',
        ''.join('<circle cx="%d" cy="%d" r="2.5" fill="#3d2e26" stroke="none"/>' % (x, y)
                for x in range(106, 236, 16) for y in (352, 414)),
        # the saw
        '<path d="M108 354l36 0-2 10-32 30z" fill="#c9ccd4"/><path d="M112 392l4-4 2 4 4-4 2 4 4-4 2 4 4-4 2 4 4-4" '
        'fill="none" stroke-width="1.5"/><path d="M142 350h14v18h-14z" fill="#a3774f"/>',
        # the mallet
        '<path d="M172 356v44" stroke-width="6"/><path d="M172 356v44" stroke="#c99a61" stroke-width="3"/>'
        '<rect x="160" y="350" width="24" height="14" rx="3" fill="#8e6d50"/>',
        # a spare wooden hand and a spare nose, waiting on their pegs
        '<path d="M198 360q-2-12 8-12 10 0 8 12l-2 10h-12z" fill="#d3a46b"/><path d="M204 348v-6" stroke-width="2"/>',
        '<path d="M218 378l18-14" stroke-width="8"/><path d="M218 378l18-14" stroke="#d3a46b" stroke-width="4"/>',
        '<path d="M200 404q10-8 22 0" fill="none" stroke="#e0c08a" stroke-width="3"/>',
    ])


def floor():
    out = ['<path d="M-100 696h840v574h-840z" fill="#4d3a31" stroke="none"/>']
    y, k = 700, 0
    while y < 1270:
        h = 18 + k * 9
        out.append('<path d="M-100 %dh840" stroke="#2f2320" stroke-width="%g"/>' % (y, 2 + k * 0.4))
        out.append('<path d="M-100 %dh840" stroke="#6a5244" stroke-width="2" opacity=".6"/>' % (y + 3))
        rnd = random.Random(y)
        for _ in range(3):
            x = rnd.randint(-80, 720)
            out.append('<path d="M%d %dv%d" stroke="#2f2320" stroke-width="2"/>' % (x, y, h))
        y += h
        k += 1
    # a striped rag rug, a long strip across the boards
    out.append('<path d="M150 748h360l24 44h-408z" fill="#6d3438"/>')
    for i, col in enumerate(['#c9a04a', '#6f8f6a', '#b0646a', '#6f9fb0']):
        y = 756 + i * 9
        out.append('<path d="M%g %dh%g" stroke="%s" stroke-width="4"/>' % (146 - i * 5, y, 368 + i * 10, col))
    out.append('<path d="M126 792l-6 8M150 792l-4 8M510 792l4 8M534 792l6 8" stroke-width="2"/>')
    return ''.join(out)


TALLY_X, TALLY_Y = 362, 344


def tallies(count=100):
    out = ['<path d="M350 332h262v108h-262z" fill="#332840" stroke="none" opacity=".35"/>']
    n = 0
    for row in range(4):
        for g in range(5):
            x0 = TALLY_X + g * 50
            y0 = TALLY_Y + row * 24
            for i in range(5):
                if n >= count:
                    break
                if i < 4:
                    out.append('<path d="M%g %gl%g 18" stroke="#eee6d4" stroke-width="3"/>' % (
                        x0 + i * 8, y0 + (i % 2), (i % 2) - 0.5))
                else:
                    out.append('<path d="M%g %gL%g %g" stroke="#eee6d4" stroke-width="3"/>' % (
                        x0 - 5, y0 + 14, x0 + 30, y0 + 3))
                n += 1
    # the chalk stub on the headboard's ledge below
    out.append('<rect x="600" y="446" width="14" height="6" rx="2" fill="#f3e9d2" stroke-width="2"/>' if count else '')
    return ''.join(out)


def first_tally():
    return '<path d="M%g %gl-0.5 18" stroke="#eee6d4" stroke-width="3.5"/>' % (TALLY_X, TALLY_Y)


BEDS = [(388, '#c9a04a', '#e3c46e'), (484, '#6f8f6a', '#8fb089'), (580, '#b0646a', '#cc8a8e')]


def beds_back():
    out = []
    for cx, _, _ in BEDS:
        out.append('<path d="M%d 540V470q44-28 88 0v70z" fill="#7a5a44"/>' % (cx - 44))
        out.append('<path d="M%d 540V474q36-22 72 0v66z" fill="#8e6d50" stroke="none"/>' % (cx - 36))
        out.append('<circle cx="%d" cy="466" r="6" fill="#b98a4a"/><circle cx="%d" cy="466" r="6" fill="#b98a4a"/>'
                   % (cx - 44, cx + 44))
        out.append('<path d="M%d 514q0-14 16-14h44q16 0 16 14v8h-76z" fill="#efe6d3"/>' % (cx - 38))
    return ''.join(out)


def blankets():
    out = []
    for i, (cx, col, light) in enumerate(BEDS):
        out.append('<path d="M%d 540q46-10 92 0l6 70h-104z" fill="%s"/>' % (cx - 46, col))
        out.append('<path d="M%d 548q40-8 80 0" fill="none" stroke="%s" stroke-width="5"/>' % (cx - 40, light))
        # each quilt's own pattern
        if i == 0:
            out.append(''.join('<circle cx="%d" cy="%d" r="4" fill="%s" stroke="none"/>' % (cx + dx, dy, light)
                               for dx, dy in [(-26, 572), (0, 566), (26, 574), (-12, 592), (14, 594)]))
        elif i == 1:
            out.append('<path d="M%d 562l92 30M%d 592l92-30" stroke="%s" stroke-width="3" opacity=".8"/>' % (
                cx - 46, cx - 46, light))
        else:
            out.append('<path d="M%d 570h96M%d 590h98" stroke="%s" stroke-width="4"/>' % (cx - 48, cx - 49, light))
        out.append('<path d="M%d 640V596h104v44" fill="#6b4d3a"/>' % (cx - 52))
        out.append('<path d="M%d 604h96" stroke="#8e6d50" stroke-width="4"/>' % (cx - 48))
    return ''.join(out)


def blankets_up():
    """The quilts pulled over three heads, a cap's tip and an antenna poking out."""
    out = []
    for i, (cx, col, light) in enumerate(BEDS):
        out.append('<path d="M%d 596q-4-60 20-74 26-14 52 0 24 14 20 74z" fill="%s"/>' % (cx - 46, col))
        out.append('<path d="M%d 530q18-8 36 0" fill="none" stroke="%s" stroke-width="4"/>' % (cx - 18, light))
    out.append('<path d="M360 530q-14-10-20 4" fill="none" stroke="#e3c46e" stroke-width="7"/>'
               '<circle cx="338" cy="538" r="7" fill="#f3e9d2"/>')
    out.append('<path d="M598 524l10-22" stroke-width="3"/><circle cx="609" cy="500" r="6" fill="#ffcf7a"/>')
    out.append('<path d="M538 580q-10-4-12-14" fill="none" stroke="#d9d0bf" stroke-width="6"/>')
    return ''.join(out)


# the three little ones: a face for each, in each state
def kid(i, state):
    cx = BEDS[i][0]
    up = state in ('sit', 'sad', 'glad')
    hy = 494 if up else 516
    out = []
    if up:
        # shoulders and arms above the quilt
        body = ['#8fa3b8', '#c0784a', '#d8d2b0'][i]
        out.append('<path d="M%d 548q0-26 26-26t26 26z" fill="%s"/>' % (cx - 26, body))
        out.append(patch(cx + 12, 538, 10, 0.55) if i == 1 else '')
    if i == 0:  # ねぼすけ: round, a long nightcap
        out.append('<circle cx="%d" cy="%d" r="22" fill="#9fb3c6"/>' % (cx, hy))
        out.append('<path d="M%d %dq22-30 50-10q-10 0-18 10z" fill="#e3c46e"/>' % (cx - 20, hy - 10))
        out.append('<path d="M%d %dq12 12 6 26" fill="none" stroke="#e3c46e" stroke-width="6"/>' % (cx + 30, hy - 20))
        out.append('<circle cx="%d" cy="%d" r="6" fill="#f3e9d2"/>' % (cx + 36, hy + 8))
        out.append('<path d="M%d %dh44" stroke="#d0a84e" stroke-width="6"/>' % (cx - 22, hy - 8))
    elif i == 1:  # めがね: a square head of copper, round glasses
        out.append('<rect x="%d" y="%d" width="44" height="38" rx="8" fill="#c98a5a"/>' % (cx - 22, hy - 20))
        out.append('<path d="M%d %dv-12" stroke-width="3"/><circle cx="%d" cy="%d" r="4" fill="#b98a4a"/>' % (
            cx, hy - 20, cx, hy - 34))
    else:  # ちびすけ: tiny, an antenna with a bulb
        out.append('<ellipse cx="%d" cy="%d" rx="18" ry="17" fill="#e2dcc0"/>' % (cx, hy + 2))
        out.append('<path d="M%d %dl8-18" stroke-width="3"/><circle cx="%d" cy="%d" r="5" fill="#ffcf7a"/>' % (
            cx + 6, hy - 14, cx + 14, hy - 34))
    ey = hy - (1 if i != 2 else -2)
    dx = [9, 10, 7][i]
    if state == 'sleep':
        out.append('<path d="M%d %dq4 3 8 0M%d %dq4 3 8 0" fill="none" stroke-width="2.5"/>' % (
            cx - dx - 4, ey, cx + dx - 4, ey))
    else:
        r = 3.6
        out.append('<circle cx="%d" cy="%d" r="%g" fill="#211d33" stroke="none"/><circle cx="%d" cy="%d" r="%g" '
                   'fill="#211d33" stroke="none"/>' % (cx - dx, ey, r, cx + dx, ey, r))
        out.append('<circle cx="%d" cy="%d" r="1.2" fill="#fff" stroke="none"/><circle cx="%d" cy="%d" r="1.2" '
                   'fill="#fff" stroke="none"/>' % (cx - dx + 1, ey - 1, cx + dx + 1, ey - 1))
        if state == 'sad':
            out.append('<path d="M%d %dq6-5 12 0" fill="none" stroke-width="2.5"/>' % (cx - 6, ey + 12))
            out.append('<path d="M%d %dq-3 8 0 10 3-2 0-10z" fill="#9fd6f0" stroke-width="1.5"/>' % (
                cx - dx, ey + 5))
            out.append('<path d="M%d %dq-3 8 0 10 3-2 0-10z" fill="#9fd6f0" stroke-width="1.5"/>' % (
                cx + dx, ey + 5))
        elif state == 'glad':
            out.append('<path d="M%d %dq6 7 12 0" fill="#a8463f" stroke-width="2.5"/>' % (cx - 6, ey + 9))
        else:
            out.append('<path d="M%d %dh8" stroke-width="2.5"/>' % (cx - 4, ey + 11))
    if i == 1:
        out.append('<circle cx="%d" cy="%d" r="8" fill="none" stroke-width="2.5"/><circle cx="%d" cy="%d" r="8" '
                   'fill="none" stroke-width="2.5"/><path d="M%d %dh4" stroke-width="2"/>' % (
                       cx - dx, ey, cx + dx, ey, cx - 2, ey))
    out.append('<g fill="#f29a6b" stroke="none" opacity=".55"><ellipse cx="%d" cy="%d" rx="5" ry="3"/>'
               '<ellipse cx="%d" cy="%d" rx="5" ry="3"/></g>' % (cx - dx - 4, ey + 8, cx + dx + 4, ey + 8))
    if up and i == 1:
        out.append('<path d="M%d 540l10-14" stroke-width="7"/><path d="M%d 540l10-14" stroke="#c98a5a" '
                   'stroke-width="3"/><rect x="%d" y="518" width="6" height="12" fill="#f3e9d2" stroke-width="2" '
                   'transform="rotate(30 %d 524)"/>' % (cx + 14, cx + 14, cx + 22, cx + 25))
    if up and i == 2:
        # a cloth rabbit in its arms
        out.append('<path d="M%d 540q-4-20 8-22 10 2 8 22z" fill="#f3e9d2"/><path d="M%d 520l-4-14M%d 520l4-14" '
                   'stroke="#f3e9d2" stroke-width="6"/><path d="M%d 520l-4-14M%d 520l4-14" fill="none" '
                   'stroke-width="1.5"/>' % (cx - 26, cx - 22, cx - 16, cx - 22, cx - 16))
    if i == 0 and state == 'sleep':
        out.append('<path d="M%d %dh10l-10 10h10" fill="none" stroke="#f3e9d2" stroke-width="2.5"/>' % (
            cx + 24, hy - 44))
    return ''.join(out)


def kids(state):
    return ''.join(kid(i, state) for i in range(3))


def table():
    # it stands forward on the floor, in front of the beds
    return '<g transform="translate(0 60)">%s</g>' % ''.join([
        # three stools for the little ones
        ''.join('<path d="M%d 700h40v8h-40z" fill="#8e6d50"/><path d="M%d 708l-4 30M%d 708l4 30" stroke-width="5"/>'
                % (x - 20, x - 14, x + 14) for x in (520, 572, 624)),
        '<path d="M446 646h200l-6 22h-188z" fill="#6b4d3a"/>',
        '<path d="M438 628h214l-6 18h-202z" fill="#efe3c6"/>',
        '<path d="M446 646q10 14 24 0 12 14 24 0 12 14 24 0 12 14 24 0 12 14 24 0 12 14 24 0 12 14 24 0" '
        'fill="#efe3c6"/>',
        '<path d="M448 634h196" stroke="#a8463f" stroke-width="3" stroke-dasharray="8 6"/>',
        '<path d="M462 660v84M628 660v84" stroke-width="10"/><path d="M462 660v84M628 660v84" stroke="#6b4d3a" '
        'stroke-width="5"/>',
        # the chair of a girl's size, at the table's end, with its cushion
        '<path d="M380 738V560q0-20 24-20t24 20v100" fill="none" stroke-width="11"/>',
        '<path d="M380 738V560q0-20 24-20t24 20v100" fill="none" stroke="#8e6d50" stroke-width="6"/>',
        '<path d="M384 590h40M384 620h40" stroke-width="7"/><path d="M384 590h40M384 620h40" stroke="#8e6d50" '
        'stroke-width="3"/>',
        '<path d="M404 572c-6-8-14 0-8 6l8 8 8-8c6-6-2-14-8-6z" fill="#a8463f" stroke-width="2"/>',
        '<path d="M372 660h76l-4 14h-70z" fill="#a3774f"/><path d="M376 654q34-8 68 0v8h-68z" fill="#c98a8e"/>',
        '<path d="M446 674v64" stroke-width="9"/><path d="M446 674v64" stroke="#8e6d50" stroke-width="4"/>',
        # a jar of spoons and the little ones' plates, stacked
        '<path d="M594 600h28v28h-28z" fill="#9fb3c6" opacity=".9"/><path d="M600 600l-4-18M608 600v-22M616 600l5-18"'
        ' stroke-width="2.5"/>',
        '<ellipse cx="560" cy="626" rx="26" ry="5" fill="#f3e9d2"/><ellipse cx="560" cy="621" rx="26" ry="5" '
        'fill="#f3e9d2"/>',
    ])


def cup():
    return '<g transform="translate(0 60)">%s</g>' % ''.join([
        '<ellipse cx="470" cy="628" rx="28" ry="6" fill="#f3e9d2"/>',
        '<path d="M456 606h28l-3 20h-22z" fill="#7fa6c8"/><path d="M484 610q10 0 8 8t-9 6" fill="none" '
        'stroke-width="3"/>',
        '<ellipse cx="470" cy="606" rx="14" ry="3.5" fill="#5a4030"/>',
        '<path d="M462 598q-4-8 2-12M474 596q-4-8 2-12" fill="none" stroke="#f3e9d2" stroke-width="2" opacity=".7"/>',
        '<path d="M500 626l22-6" stroke-width="4"/><path d="M500 626l22-6" stroke="#b98a4a" stroke-width="2"/>',
    ])


def near():
    return ''.join([
        # a post of the roof at the right edge, and toys on the floor in front
        '<path d="M676 -150h64v1420h-64z" fill="#3e2f28"/><path d="M682 -150v1420" stroke="#6a5244" stroke-width="4"/>',
        '<path d="M700 -150v1420" stroke="#2a1f22" stroke-width="3" opacity=".6"/>',
        '<g transform="translate(214 776)"><path d="M-16 0q0-30 16-34 16 4 16 34z" fill="#a8463f"/>'
        '<path d="M0-34v-12" stroke-width="4"/><path d="M-14-10h28" stroke="#d7b35a" stroke-width="4"/>'
        '<ellipse cy="2" rx="16" ry="4" fill="#211d33" stroke="none" opacity=".4"/></g>',
        '<rect x="600" y="758" width="26" height="24" fill="#d7b35a"/><rect x="628" y="764" width="20" height="18" '
        'fill="#6f9fb0"/><path d="M606 764l14 12M620 764l-14 12" stroke="#a8463f" stroke-width="2"/>',
    ])


def glow():
    return ('<ellipse cx="100" cy="600" rx="200" ry="220" fill="url(#lantern)" stroke="none"/>'
            '<rect x="-100" y="-150" width="840" height="1420" fill="url(#night)" stroke="none"/>')


def room_svg():
    defs = ('<radialGradient id="lantern"><stop stop-color="#ffd27a" stop-opacity=".28"/><stop offset="1" '
            'stop-color="#ffd27a" stop-opacity="0"/></radialGradient>\n'
            '<linearGradient id="night" x1="0" y1="0" x2="0" y2="1"><stop stop-color="#120d24" stop-opacity=".35"/>'
            '<stop offset=".3" stop-color="#120d24" stop-opacity="0"/><stop offset=".8" stop-color="#120d24" '
            'stop-opacity="0"/><stop offset="1" stop-color="#120d24" stop-opacity=".45"/></linearGradient>')
    body = ''.join([
        piece('pinocchio_boards', boards()),
        piece('pinocchio_roof', roof()),
        piece('pinocchio_window', window()),
        piece('pinocchio_window_past', window('full'), hidden=True),
        piece('pinocchio_clock', clock()),
        piece('pinocchio_door', door()),
        piece('pinocchio_shelf', shelf()),
        piece('pinocchio_floor', floor()),
        piece('pinocchio_tally', tallies()),
        piece('pinocchio_tally_first', first_tally(), hidden=True),
        piece('pinocchio_beds_back', beds_back()),
        piece('pinocchio_kids_sleep', kids('sleep')),
        piece('pinocchio_kids_sit', kids('sit'), hidden=True),
        piece('pinocchio_kids_sad', kids('sad'), hidden=True),
        piece('pinocchio_kids_glad', kids('glad'), hidden=True),
        piece('pinocchio_blankets', blankets()),
        piece('pinocchio_blankets_up', blankets_up(), hidden=True),
        piece('pinocchio_table', table()),
        piece('pinocchio_cup', cup(), hidden=True),
        piece('pinocchio_candle', candle(), hidden=True),
        piece('pinocchio_near', near()),
        '<g id="pinocchio_glow" class="piece" data-density="1" data-alpha-quality="60">%s</g>\n' % glow(),
    ])
    return HEAD % ('-100 -150 840 1420', 840, 1420,
                   'The attic nursery at night; written by draw.py', defs, body)


# ---------------------------------------------------------------- the puppet

WOOD, WOOD_D, WOOD_L = '#d3a46b', '#a8784a', '#ecc891'
HEAD_C = (0, -228)


def nose(length, start=(-38, -236), angle=32):
    a = math.radians(angle)
    dx, dy = -math.cos(a), -math.sin(a)
    x0, y0 = start
    x1, y1 = x0 + dx * length, y0 + dy * length
    nx, ny = -dy, dx
    w0, w1 = 7, 4.5
    d = 'M%g %gL%g %gQ%g %g %g %gL%g %gz' % (
        x0 + nx * w0, y0 + ny * w0, x1 + nx * w1, y1 + ny * w1, x1 + dx * 8, y1 + dy * 8,
        x1 - nx * w1, y1 - ny * w1, x0 - nx * w0, y0 - ny * w0)
    out = ['<path d="%s" fill="%s"/>' % (d, WOOD)]
    out.append('<path d="M%g %gL%g %g" stroke="%s" stroke-width="2.5"/>' % (
        x0 - nx * 3, y0 - ny * 3, x1 - nx * 2, y1 - ny * 2, WOOD_L))
    step = 9
    k = 1
    while k * step < length - 4:
        t = k * step
        w = w0 + (w1 - w0) * t / length
        cx, cy = x0 + dx * t, y0 + dy * t
        out.append('<path d="M%g %gL%g %g" stroke-width="1.8"/>' % (cx + nx * w, cy + ny * w, cx - nx * w, cy - ny * w))
        k += 1
    return ''.join(out), (x1, y1)


def bud(start, angle=32):
    """One new joint at the nose's tip, pale and fresh."""
    a = math.radians(angle)
    dx, dy = -math.cos(a), -math.sin(a)
    nx, ny = -dy, dx
    x0, y0 = start
    x1, y1 = x0 + dx * 12, y0 + dy * 12
    d = 'M%g %gL%g %gQ%g %g %g %gL%g %gz' % (
        x0 + nx * 4.5, y0 + ny * 4.5, x1 + nx * 4, y1 + ny * 4, x1 + dx * 7, y1 + dy * 7,
        x1 - nx * 4, y1 - ny * 4, x0 - nx * 4.5, y0 - ny * 4.5)
    return ('<path d="%s" fill="#f2d6a6"/><path d="M%g %gL%g %g" stroke-width="1.8"/>' % (
        d, x0 + nx * 4.5, y0 + ny * 4.5, x0 - nx * 4.5, y0 - ny * 4.5))


def pino_legs(sit=False):
    if sit:
        return ''.join([
            '<path d="M-6-40l-40-6-4 40M16-40l-30-4-2 40" fill="none" stroke-width="14"/>',
            '<path d="M-6-40l-40-6-4 40M16-40l-30-4-2 40" fill="none" stroke="%s" stroke-width="8"/>' % WOOD,
            '<circle cx="-46" cy="-46" r="9" fill="%s"/><circle cx="-14" cy="-44" r="9" fill="%s"/>' % (WOOD_D, WOOD_D),
            '<path d="M-36 0q-30 0-30-12 6-8 30-6zM-4 0q-30 0-30-12 6-8 30-6z" fill="#6b4a38"/>',
            '<path d="M-20-64h44v28h-44z" fill="#a8463f"/>',
            patch(6, -50, -8, 0.7),
        ])
    return ''.join([
        '<path d="M-14-96v80M14-96v80" stroke-width="14"/>',
        '<path d="M-14-96v80M14-96v80" stroke="%s" stroke-width="8"/>' % WOOD,
        '<path d="M-12-90v60" stroke="%s" stroke-width="2.5"/>' % WOOD_L,
        '<circle cx="-14" cy="-52" r="9" fill="%s"/><circle cx="14" cy="-52" r="9" fill="%s"/>' % (WOOD_D, WOOD_D),
        '<path d="M-4 0h-38q-8-2-4-10 10-8 42-6zM24 0h-34q-6-2-2-10 10-8 36-6z" fill="#6b4a38"/>',
        '<path d="M-24-122h48l4 32h-24l-4-10-4 10h-24z" fill="#a8463f"/>',
        '<path d="M-2-116v16" stroke="#7d2f2a" stroke-width="2.5"/>',
        patch(12, -106, -8, 0.7),
    ])


def pino_body():
    return ''.join([
        '<path d="M-30-190q-6 40-2 74 32 10 64 0 4-34-2-74z" fill="#5b7d6a"/>',
        '<path d="M14-190q8 36 4 74l14-2q4-34-2-72z" fill="#46634f" stroke="none"/>',
        '<path d="M-30-192q30 12 60 0l-8 16q-22 8-44 0z" fill="#f3e9d2"/>',
        '<path d="M-2-176v58" stroke-width="2"/>',
        ''.join('<circle cx="-8" cy="%d" r="3.5" fill="#d9a951" stroke-width="1.5"/>' % y for y in (-164, -146, -128)),
        '<path d="M-22-130h14v10h-14z" fill="#46634f" stroke-width="2"/>',
    ])


def pino_arm(kind):
    if kind == 'back':
        return ('<path d="M22-178q14 30 10 64" fill="none" stroke-width="12"/><path d="M22-178q14 30 10 64" '
                'fill="none" stroke="%s" stroke-width="6"/><circle cx="32" cy="-110" r="8" fill="%s"/>' % (WOOD_D, WOOD))
    if kind == 'down':
        return ('<path d="M-24-180q-16 32-12 66" fill="none" stroke-width="13"/><path d="M-24-180q-16 32-12 66" '
                'fill="none" stroke="%s" stroke-width="7"/><circle cx="-24" cy="-150" r="5" fill="%s"/>'
                '<path d="M-44-114q2-10 12-8 8 4 6 12-6 8-16 4z" fill="%s"/>' % (WOOD, WOOD_D, WOOD))
    if kind == 'up':
        return ('<path d="M-24-180q-30 0-40-30" fill="none" stroke-width="13"/><path d="M-24-180q-30 0-40-30" '
                'fill="none" stroke="%s" stroke-width="7"/><circle cx="-46" cy="-186" r="5" fill="%s"/>'
                '<path d="M-74-214q-4-12 6-14l2 10 4-12 6 2-2 12 8-6 4 6-10 10q-12 4-18-8z" fill="%s"/>' % (
                    WOOD, WOOD_D, WOOD))
    # a hand up to the nose, as if to feel it
    return ('<path d="M-24-180q-34 10-30-44" fill="none" stroke-width="13"/><path d="M-24-180q-34 10-30-44" '
            'fill="none" stroke="%s" stroke-width="7"/><circle cx="-46" cy="-196" r="5" fill="%s"/>'
            '<path d="M-62-232q2-12 12-10 8 4 6 14-6 6-16 2z" fill="%s"/>' % (WOOD, WOOD_D, WOOD))


def pino_head():
    cx, cy = HEAD_C
    return ''.join([
        '<path d="M-6-192h14v10h-14z" fill="%s"/>' % WOOD_D,
        '<circle cx="%d" cy="%d" r="40" fill="%s"/>' % (cx, cy, WOOD),
        '<path d="M12-262q26 10 26 40-6 28-30 34 18-22 4-74z" fill="%s" stroke="none" opacity=".8"/>' % WOOD_D,
        '<path d="M-24-250q8-10 20-12" fill="none" stroke="%s" stroke-width="4"/>' % WOOD_L,
        '<path d="M16-246q10 8 8 20M22-210q-6 8-14 10" fill="none" stroke="#8a5e38" stroke-width="1.8"/>',
        '<circle cx="22" cy="-228" r="8" fill="%s"/><circle cx="22" cy="-228" r="3" fill="%s" stroke="none"/>' % (
            WOOD_D, '#6b4a38'),
        '<ellipse cx="-22" cy="-212" rx="7" ry="4.5" fill="#e07a5f" stroke="none" opacity=".7"/>',
        # the cap: red felt falling back over the head, a tassel at its tip
        '<path d="M-40-244q6-40 46-36 30 4 44 30l22 40q-20-6-30-30-20-10-82-4z" fill="#a8463f"/>',
        '<path d="M8-276q20 8 32 28" fill="none" stroke="#c4584f" stroke-width="4"/>',
        '<path d="M-42-246q40-10 84-2l-2 12q-40-8-82 2z" fill="#7d2f2a"/>',
        '<circle cx="74" cy="-212" r="8" fill="#d9a951"/>',
        # the jaw's hinge line
        '<path d="M-34-210q18 10 46 2" fill="none" stroke-width="2"/>',
    ])


def pino_eyes(closed=False):
    if closed:
        return '<path d="M-26-236q5 4 10 0M-6-238q5 4 10 0" fill="none" stroke-width="3"/>'
    return ('<ellipse cx="-21" cy="-238" rx="8" ry="10" fill="#f3e9d2" stroke-width="2.5"/>'
            '<ellipse cx="-1" cy="-240" rx="7" ry="9" fill="#f3e9d2" stroke-width="2.5"/>'
            '<circle cx="-24" cy="-237" r="4" fill="#211d33" stroke="none"/><circle cx="-4" cy="-239" r="3.6" '
            'fill="#211d33" stroke="none"/><circle cx="-23" cy="-239" r="1.3" fill="#fff" stroke="none"/>'
            '<path d="M-30-252q8-6 14-2M-8-254q6-4 12 0" fill="none" stroke-width="2.5"/>')


def pino_jaw():
    return ('<path d="M-34-210q18 10 46 2 0 14-18 20-22 2-28-22z" fill="%s"/>'
            '<path d="M-26-204q8 6 18 4" fill="none" stroke="#7d2f2a" stroke-width="2.5"/>' % WOOD)


def puppet_svg():
    body = []
    body.append('<g id="pinocchio_p_shadow" class="piece"><ellipse rx="56" ry="9" fill="#211d33" stroke="none" '
                'opacity=".45"/></g>\n')
    body.append(piece('pinocchio_p_legs', pino_legs()))
    body.append(piece('pinocchio_p_legs_sit', pino_legs(True), hidden=True))
    body.append(piece('pinocchio_p_arm_back', pino_arm('back')))
    body.append(piece('pinocchio_p_body', pino_body()))
    body.append(piece('pinocchio_p_arm', pino_arm('down')))
    body.append(piece('pinocchio_p_arm_up', pino_arm('up'), hidden=True))
    body.append(piece('pinocchio_p_arm_nose', pino_arm('nose'), hidden=True))
    body.append(piece('pinocchio_p_head', pino_head()))
    body.append(piece('pinocchio_p_jaw', pino_jaw()))
    body.append(piece('pinocchio_p_eyes', pino_eyes()))
    body.append(piece('pinocchio_p_eyes_closed', pino_eyes(True), hidden=True))
    long_nose, tip = nose(132)
    body.append(piece('pinocchio_p_nose', long_nose))
    body.append(piece('pinocchio_p_nose_bud', bud(tip), hidden=True))
    a = math.radians(32)
    body.append(piece('pinocchio_p_nose_bud2', bud((tip[0] - math.cos(a) * 12, tip[1] - math.sin(a) * 12)),
                      hidden=True))
    short_nose, short_tip = nose(26)
    body.append(piece('pinocchio_p_nose_short', short_nose, hidden=True))
    body.append(piece('pinocchio_p_nose_bud_short', bud(short_tip), hidden=True))
    mid_nose, _ = nose(38)
    body.append(piece('pinocchio_p_nose_mid', mid_nose, hidden=True))
    # the creak: three short strokes that spring from the nose's tip
    body.append(piece('pinocchio_p_creak', '<path d="M-10-18l-8-8M0-22v-12M10-18l8-8" stroke="#f3e9d2" '
                      'stroke-width="3.5"/>', hidden=True))
    return ''.join(body)


# Tonight's puppet has no use for the short nose or the sitting legs, and the
# puppet of long ago none for the long nose.
PAST_ONLY = ('legs_sit', 'arm_nose', 'nose_short', 'nose_bud_short', 'nose_mid')
PRESENT_ONLY = ('nose', 'nose_bud', 'nose_bud2')


def keep(body, leave_out):
    """The pieces of body less those named (by their name after the prefix)."""
    out = []
    for block in body.split('\n</g>\n'):
        m = re.search(r'id="pinocchio_[pq]_([a-z_0-9]+)"', block)
        if not block.strip() or (m and m.group(1) in leave_out):
            continue
        out.append(block + '\n</g>\n')
    return ''.join(out)


def mirrored(body):
    """The same pieces turned to face right, about x = 120, for the night long ago."""
    out = body.replace('id="pinocchio_p_', 'id="pinocchio_q_')
    out = out.replace('class="piece" filter="url(#hand)">', 'class="piece" filter="url(#hand)">'
                      '<g transform="translate(240 0) scale(-1 1)">')
    out = out.replace('class="piece" filter="url(#hand)" display="none">', 'class="piece" filter="url(#hand)" '
                      'display="none"><g transform="translate(240 0) scale(-1 1)">')
    out = out.replace('\n</g>\n', '</g>\n</g>\n')
    out = out.replace('<g id="pinocchio_q_shadow" class="piece"><ellipse', '<g id="pinocchio_q_shadow" class="piece">'
                      '<ellipse cx="240"')
    return out


if __name__ == '__main__':
    with open(os.path.join(HERE, 'attic.svg'), 'w', encoding='utf-8') as f:
        f.write(room_svg())
    with open(os.path.join(HERE, 'puppet.svg'), 'w', encoding='utf-8') as f:
        body = puppet_svg()
        f.write(HEAD % ('-200 -340 640 360', 640, 360, 'The wooden puppet, feet on the origin, facing left, and '
                        'the same pieces facing right about x = 120; written by draw.py', '',
                        keep(body, PAST_ONLY) + keep(mirrored(body), PRESENT_ONLY).replace(
                            'id="pinocchio_q_nose_short" class="piece" filter="url(#hand)" display="none"',
                            'id="pinocchio_q_nose_short" class="piece" filter="url(#hand)"')))
    print('nose tip', nose(132)[1], 'short tip', nose(26)[1])
