#!/usr/bin/env python3
"""Writes stage 22's two drawings: the back courtyard before dawn, as it is
now and as it was (court.svg), and the people of the film and of that day,
the projector's little girl, the girl grown up, her father and the flower
by the door (girl.svg).

Everything is drawn where it stands in the yard, so that a clip placing a
piece at 0, 0 shows it in place. Run it again after an edit:

    python3 assets/stages/22-girl/draw.py
"""

import math
import os
import random

HERE = os.path.dirname(os.path.abspath(__file__))
INK = '#211d33'
PATCH = ('<path d="M0 0C-4-12-17-12-14-2-13 2-6 1-6 1-13 4-8 13 0 4 8 13 13 4 6 1 6 1 13 2 14-2 17-12 4-12 0 0z" '
         'fill="#7fd6c8" stroke-width="1.8"/>')

HEAD = '''<svg xmlns="http://www.w3.org/2000/svg" viewBox="-100 -150 840 1420" width="840" height="1420">
<!-- %s -->
<defs>
  <filter id="hand" x="-20%%" y="-20%%" width="140%%" height="140%%"><feTurbulence baseFrequency=".03" numOctaves="2" seed="22"/><feDisplacementMap in="SourceGraphic" scale="3.5" xChannelSelector="R" yChannelSelector="G"/></filter>
  <filter id="soft" x="-50%%" y="-50%%" width="200%%" height="200%%"><feGaussianBlur stdDeviation="10"/></filter>
  <filter id="softer" x="-50%%" y="-50%%" width="200%%" height="200%%"><feGaussianBlur stdDeviation="4"/></filter>
%s
</defs>
<g stroke="#211d33" stroke-width="3" stroke-linejoin="round" stroke-linecap="round">
%s</g>
</svg>
'''


def piece(name, body, hidden=False, extra='', hand=True):
    return '<g id="%s" class="piece"%s%s%s>\n%s\n</g>\n' % (
        name, ' filter="url(#hand)"' if hand else '', ' display="none"' if hidden else '', extra, body)


# Where things stand in the yard.
S = (455, 785)      # the first chalk circle, near the gate
E = (250, 670)      # the last one, near the house
LENS = (108, 529)   # the projector's lens, in the low window
HERO = (545, 800)   # where the protagonist stands, in from the gate


def along(t):
    return S[0] + (E[0] - S[0]) * t, S[1] + (E[1] - S[1]) * t


# ---------------------------------------------------------------- palettes

DAWN = dict(sky0='#231f42', sky1='#4b3f6e', sky2='#9a7894', sky3='#e2a99a', roof='#3b3658', roof_l='#4a4468',
            wall='#7a7591', wall_d='#615c7a', wall_l='#8f89a6', brick='#6e4f5a', brick_d='#573e4a',
            brick_l='#80606a', stone='#5a5570', stone_d='#4a4660', stone_l='#6c6784', wood='#6b4e44',
            wood_d='#523a34', wood_l='#85645a', glass='#2e2c4a', chalk='#f3e9d2', water='#8fa8c8',
            mist='#d8cfe6')
PAST = dict(sky0='#7a9cc4', sky1='#d8b8a8', sky2='#f2c890', sky3='#ffb877', roof='#7a6a80', roof_l='#8e7c8e',
            wall='#e0cfb4', wall_d='#c6b294', wall_l='#efe2c8', brick='#b0644c', brick_d='#8f4e3c',
            brick_l='#c47a5e', stone='#a89a8e', stone_d='#8e8076', stone_l='#bcae9e', wood='#9a6a48',
            wood_d='#7a5238', wood_l='#b5845c', glass='#7fa6c4', chalk='#ffffff', water='#7fb4d8',
            mist='#fff4dc')
NIGHT = dict(sky0='#0f1230', sky1='#1c1f48', sky2='#2e2f5e', sky3='#45406e', roof='#1f1f3c', roof_l='#2a2a4a',
             wall='#4c4a68', wall_d='#3c3a56', wall_l='#5a5878', brick='#4a3846', brick_d='#3a2c3a',
             brick_l='#58444f', stone='#3a3850', stone_d='#2e2c44', stone_l='#47455e', wood='#4a3838',
             wood_d='#3a2c2c', wood_l='#5a4646', glass='#1a1a34', chalk='#b8b4c8', water='#4a5a80',
             mist='#9a96b8')


# ---------------------------------------------------------------- the yard

def sky(p, stars=True, moon=True):
    out = ['<path d="M-100 -150h840v760h-840z" fill="url(#sky_%s)" stroke="none"/>' % p['name']]
    if stars:
        rnd = random.Random(22)
        for _ in range(34):
            x, y = rnd.uniform(-90, 730), rnd.uniform(-140, 260)
            r = rnd.choice([1.2, 1.6, 2.2])
            out.append('<circle cx="%.0f" cy="%.0f" r="%s" fill="#fff4dc" stroke="none" opacity="%.2f"/>' % (
                x, y, r, rnd.uniform(.35, .85) * (1 - (y + 150) / 520)))
        # the morning star, bright over the roofs
        out.append('<path d="M470 40l4 12 12 4-12 4-4 12-4-12-12-4 12-4z" fill="#fff6da" stroke="none"/>')
    if moon:
        out.append('<path d="M372 138a30 30 0 1 0 34 44a25 25 0 1 1 -34 -44z" fill="#f6ecd0" stroke="none" '
                   'opacity=".9"/>')
    return ''.join(out)


def roofs(p):
    """The far roofs over the back wall: gables and chimneys of the next
    street, one window still lit."""
    out = []
    houses = [(196, 300, 70), (262, 330, 56), (314, 276, 80), (392, 318, 60), (446, 290, 70)]
    for x, top, wdt in houses:
        out.append('<path d="M%d 600V%dl%d -40l%d 40V600z" fill="%s" stroke="%s" stroke-width="2.5"/>' % (
            x, top, wdt / 2, wdt / 2, p['roof'], INK))
        out.append('<path d="M%d %dl%d -40l%d 40" fill="none" stroke="%s" stroke-width="4"/>' % (
            x - 4, top + 2, wdt / 2 + 4, wdt / 2 + 4, p['roof_l']))
    for x, y in [(214, 244), (340, 222), (470, 236)]:
        out.append('<rect x="%d" y="%d" width="18" height="40" fill="%s" stroke-width="2.5"/>' % (x, y, p['roof_l']))
    for x, y, lit in [(218, 360, False), (280, 384, False), (338, 330, True), (410, 372, False), (468, 350, False)]:
        out.append('<rect x="%d" y="%d" width="16" height="22" rx="2" fill="%s" stroke-width="2" opacity="%s"/>'
                   % (x, y, '#e8c27a' if lit else p['roof_l'], '.8' if lit else '1'))
    return ''.join(out)


def house(p, lit=False):
    """The house on the left: its plaster front, the door with its step, the
    low window with its sill, an upstairs window and the eave."""
    out = ['<path d="M-100 110H214V720H-100z" fill="%s"/>' % p['wall'],
           '<path d="M180 110h34v610h-34z" fill="%s" stroke="none"/>' % p['wall_d'],
           '<path d="M-100 92l330 10-6 24-324-6z" fill="%s"/>' % p['wood_d']]
    # plaster cracks and a timber beam
    out.append('<path d="M-100 410H214" stroke="%s" stroke-width="14"/><path d="M-100 410H214" stroke="%s" '
               'stroke-width="8"/>' % (INK, p['wood']))
    out.append('<path d="M40 160q10 30-6 50M150 640q-14 20-4 40M-60 300q20 10 24 40" fill="none" stroke="%s" '
               'stroke-width="2" opacity=".7"/>' % p['wall_d'])
    # upstairs window
    glass = '#ffd98a' if lit else p['glass']
    out.append('<rect x="56" y="220" width="96" height="120" rx="6" fill="%s"/>' % glass)
    out.append('<path d="M104 220v120M56 280h96" stroke="%s" stroke-width="5"/>' % p['wood_d'])
    out.append('<path d="M50 346h108" stroke-width="10"/><path d="M50 346h108" stroke="%s" stroke-width="5"/>'
               % p['wood_l'])
    # the door and its step
    out.append('<path d="M112 720V470q42-30 86 0V720z" fill="%s"/>' % p['wood'])
    out.append('<path d="M122 712V480q32-20 66 0V712" fill="none" stroke="%s" stroke-width="2.5"/>' % p['wood_d'])
    out.append('<path d="M155 462v250" stroke="%s" stroke-width="2.5"/>' % p['wood_d'])
    out.append('<circle cx="180" cy="600" r="6" fill="#b98a4a" stroke-width="2.5"/>')
    out.append('<path d="M100 714h110v14h-110z" fill="%s"/>' % p['stone_l'])
    # a house number over the door
    out.append('<rect x="138" y="424" width="34" height="22" rx="4" fill="#f3e9d2" stroke-width="2.5"/>'
               '<path d="M150 430v10M158 430v10M162 430v10" stroke-width="2"/>')
    # the low window, its frame and sill (the projector stands on the sill)
    out.append('<rect x="8" y="448" width="92" height="106" rx="5" fill="%s"/>' % p['glass'])
    out.append('<path d="M8 448h92v106h-92z" fill="none" stroke="%s" stroke-width="8"/>' % p['wood_l'])
    out.append('<rect x="8" y="448" width="92" height="106" rx="5" fill="none"/>')
    out.append('<path d="M0 556h112v12h-112z" fill="%s"/>' % p['wood_l'])
    # ivy up the corner
    for i, (lx, ly) in enumerate([(-60, 700), (-70, 640), (-52, 590), (-66, 530), (-50, 470), (-62, 420)]):
        out.append('<path d="M%d %dq-12 -10 -4 -22q12 4 4 22z" fill="#4f6a5a" stroke-width="2"/>' % (lx, ly))
    out.append('<path d="M-56 720q-14 -60 4 -120q-18 -60 -2 -130" fill="none" stroke="#4f6a5a" stroke-width="3"/>')
    # a drainpipe down the corner
    out.append('<path d="M206 120v600" stroke-width="10"/><path d="M206 120v600" stroke="%s" stroke-width="5"/>'
               % p['stone_l'])
    return ''.join(out)


def backwall(p):
    out = ['<path d="M214 560h262v160h-262z" fill="%s"/>' % p['brick']]
    for row, y in enumerate(range(566, 716, 24)):
        x0 = 214 + (row % 2) * 20
        for x in range(x0, 476, 40):
            out.append('<rect x="%d" y="%d" width="36" height="20" rx="3" fill="%s" stroke="%s" stroke-width="1.8"/>'
                       % (x + 2, y, p['brick_l'] if (x + y) % 3 else p['brick_d'], p['brick_d']))
    out.append('<path d="M208 556h274v12h-274z" fill="%s"/>' % p['stone_l'])
    return ''.join(out)


def rightwall(p):
    """The tall garden wall on the right with the arched gate, the lane and
    the marsh water glinting beyond it."""
    out = ['<path d="M476 300h264v420h-264z" fill="%s"/>' % p['brick']]
    for row, y in enumerate(range(306, 716, 24)):
        x0 = 476 + (row % 2) * 20
        for x in range(x0, 740, 40):
            out.append('<rect x="%d" y="%d" width="36" height="20" rx="3" fill="%s" stroke="%s" stroke-width="1.8"/>'
                       % (x + 2, y, p['brick_l'] if (x * 7 + y) % 5 > 1 else p['brick_d'], p['brick_d']))
    out.append('<path d="M470 294h276v14h-276z" fill="%s"/>' % p['stone_l'])
    # the gate's opening: the lane and the water beyond
    out.append('<path d="M520 720V500q56-70 112 0V720z" fill="%s"/>' % p['sky2'])
    out.append('<path d="M520 640h112v80h-112z" fill="%s" stroke="none"/>' % p['water'])
    out.append('<path d="M530 660h30M574 676h40M540 696h22" stroke="#fff4dc" stroke-width="2.5" opacity=".7"/>')
    out.append('<path d="M520 640h112" stroke="%s" stroke-width="2"/>' % p['stone_d'])
    out.append('<path d="M520 720V500q56-70 112 0V720" fill="none" stroke-width="3"/>')
    out.append('<path d="M512 720V498q64-84 128 0V720" fill="none" stroke="%s" stroke-width="7"/>' % p['stone_l'])
    # the gate itself, open against the wall
    out.append('<path d="M640 710V520l24 10v186z" fill="%s"/>' % p['wood_d'])
    return ''.join(out)


def line(p):
    """The washing line, from the house to the garden wall, with a towel and
    a little sock."""
    return ('<path d="M212 300q150 40 266 20" fill="none" stroke="%s" stroke-width="2.5"/>' % INK +
            '<path d="M290 318l-4 50h40l-2-44z" fill="%s"/>' % p['mist'] +
            '<path d="M292 330h34" stroke="%s" stroke-width="2"/>' % p['wall_d'] +
            '<path d="M404 328l2 24q0 10 12 10h10v-10h-8v-22z" fill="#c7a0a8"/>' +
            '<path d="M300 316v6M316 318v6M410 326v6M420 326v6" stroke-width="2.5"/>')


def lamp(p, lit=False):
    """The old gas lamp by the gate, gone out, a skipping rope on its arm."""
    glass = '#ffe29a' if lit else '#3e3c5a'
    out = ['<ellipse cx="480" cy="722" rx="26" ry="6" fill="%s" stroke="none" opacity=".45"/>' % INK,
           '<path d="M470 722h20l-3-14h-14z" fill="#3b3a52"/>',
           '<path d="M480 708V404" stroke-width="11"/><path d="M480 708V404" stroke="#4b4a66" stroke-width="6"/>',
           '<path d="M462 404h36l-8-46h-20z" fill="%s"/>' % glass,
           '<path d="M470 404l4-46M490 404l-4-46" stroke-width="2"/>',
           '<path d="M456 358h48l-24-18z" fill="#3b3a52"/>',
           '<path d="M480 340v-10" stroke-width="4"/>',
           '<path d="M480 430h-40v8" fill="none" stroke-width="5"/>']
    # the skipping rope: two wooden handles, the rope hanging in a loop
    out.append('<path d="M440 438q-8 60 -4 120q10 16 22 0q6 -60 -8 -110" fill="none" stroke="%s" stroke-width="3.5"/>'
               % '#c9c2b0')
    out.append('<rect x="428" y="556" width="12" height="26" rx="5" fill="#a8463f" stroke-width="2.5"/>')
    out.append('<rect x="452" y="552" width="12" height="26" rx="5" fill="#a8463f" stroke-width="2.5"/>')
    if lit:
        out.append('<ellipse cx="480" cy="384" rx="60" ry="60" fill="#ffd98a" stroke="none" opacity=".3" '
                   'filter="url(#soft)"/>')
    return ''.join(out)


def bench(p):
    """The bench against the low back wall, a wooden hoop leaning on it."""
    return ''.join([
        '<ellipse cx="350" cy="708" rx="80" ry="8" fill="%s" stroke="none" opacity=".45"/>' % INK,
        '<path d="M286 706v-50M414 706v-50M296 706v-40M404 706v-40" stroke-width="7"/>',
        '<path d="M286 706v-50M414 706v-50" stroke="%s" stroke-width="3"/>' % p['wood_l'],
        '<path d="M276 648h148v12h-148z" fill="%s"/>' % p['wood_l'],
        '<path d="M284 600h132v12h-132zM284 620h132v10h-132z" fill="%s"/>' % p['wood'],
        '<path d="M290 600v48M410 600v48" stroke-width="5"/>',
        # the hoop
        '<ellipse cx="440" cy="668" rx="30" ry="40" fill="none" stroke-width="9"/>',
        '<ellipse cx="440" cy="668" rx="30" ry="40" fill="none" stroke="#d8b47a" stroke-width="5"/>',
        '<ellipse cx="442" cy="710" rx="22" ry="4" fill="%s" stroke="none" opacity=".4"/>' % INK,
    ])


def floor(p):
    out = ['<path d="M-100 700h840v570h-840z" fill="%s"/>' % p['stone']]
    rnd = random.Random(222)
    y, h = 712, 16
    while y < 1270:
        x = -100 - rnd.randint(0, 40)
        w = 40 + (y - 700) * .12
        while x < 740:
            ww = w * rnd.uniform(.8, 1.25)
            tone = rnd.choice([p['stone_l'], p['stone'], p['stone_d']])
            out.append('<rect x="%.0f" y="%d" width="%.0f" height="%.0f" rx="%.0f" fill="%s" stroke="%s" '
                       'stroke-width="2"/>' % (x + 2, y, ww - 4, h - 3, min(8, h / 3), tone, p['stone_d']))
            x += ww
        y += h
        h = int(h * 1.16) + 1
    out.append('<path d="M-100 718h840" stroke="%s" stroke-width="4" opacity=".5"/>' % INK)
    return ''.join(out)


def chalk(p, fresh=False):
    """The circles for hopping: one, one, two, one, two, one and the round
    home at the far end, with the numbers; the flat stone lies outside."""
    ang = math.degrees(math.atan2(E[1] - S[1], E[0] - S[0])) + 180
    out = []
    op = '.95' if fresh else '.8'
    steps = [(0, [0]), (.17, [0]), (.34, [-1, 1]), (.51, [0]), (.68, [-1, 1]), (.85, [0])]
    n = 1
    for t, sides in steps:
        cx, cy = along(t)
        sc = 1 - .3 * t
        for s in sides:
            x, y = cx + s * 27 * sc * .42, cy + s * 27 * sc * .91
            out.append('<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f" transform="rotate(%.1f %.1f %.1f)" '
                       'fill="none" stroke="%s" stroke-width="%.1f" opacity="%s"/>' % (
                           x, y, 38 * sc, 16 * sc, ang - 180, x, y, p['chalk'], 5 * sc + 1.5, op))
            out.append('<text x="%.1f" y="%.1f" font-family="sans-serif" font-size="%.0f" font-weight="bold" '
                       'fill="%s" stroke="none" text-anchor="middle" opacity="%s">%d</text>' % (
                           x, y + 6 * sc, 18 * sc, p['chalk'], op, n))
            n += 1
    hx, hy = along(1.0)
    out.append('<path d="M%.0f %.0fq-30 -26 10 -34q44 -6 40 22" fill="none" stroke="%s" stroke-width="4" '
               'opacity="%s"/>' % (hx - 10, hy + 8, p['chalk'], op))
    # a smudge where feet have landed, and the chalk stub
    if not fresh:
        out.append('<path d="M%.0f %.0fq20 -4 34 2" fill="none" stroke="%s" stroke-width="6" opacity=".25"/>' % (
            along(.5)[0] - 16, along(.5)[1] + 8, p['chalk']))
    out.append('<rect x="372" y="800" width="16" height="7" rx="3" transform="rotate(-20 380 803)" fill="%s" '
               'stroke-width="2"/>' % p['chalk'])
    # the flat stone, thrown out past the first circle
    out.append('<ellipse cx="500" cy="784" rx="11" ry="6" fill="#8e8aa0" stroke-width="2.5"/>')
    return ''.join(out)


def ball(p):
    return ('<ellipse cx="236" cy="752" rx="20" ry="5" fill="%s" stroke="none" opacity=".45"/>' % INK +
            '<circle cx="236" cy="734" r="18" fill="#a8463f"/>'
            '<path d="M220 728q16 8 32 0" fill="none" stroke="#f3e9d2" stroke-width="3"/>'
            '<circle cx="230" cy="726" r="4" fill="#f3c7b8" stroke="none"/>')


def pot(p, asleep=True):
    """The flower pot below the low window. In the yard of today the flower
    in it sleeps, shut up in its bud; it is drawn awake in girl.svg."""
    out = ['<g transform="translate(-95 0)">' ,'<ellipse cx="150" cy="722" rx="34" ry="6" fill="%s" stroke="none" opacity=".45"/>' % INK,
           '<path d="M122 668h56l-8 52h-40z" fill="#a8634a"/>',
           '<path d="M118 660h64v12h-64z" fill="#b87458"/>']
    if asleep:
        out += ['<path d="M150 660v-58" stroke-width="6"/><path d="M150 660v-58" stroke="#5f8a6a" stroke-width="3"/>',
                '<path d="M150 640q-26-4-30-22q20-2 30 16z" fill="#6f9a76"/>',
                '<path d="M150 630q24-8 26-26q-20 0-26 20z" fill="#6f9a76"/>',
                '<g transform="translate(164 614) scale(.55)">%s</g>' % PATCH,
                '<path d="M150 604q-16-10-12-30q8-14 12-18q4 4 12 18q4 20-12 30z" fill="#d8c07a"/>',
                '<path d="M144 586q3 3 6 0M152 586q3 3 6 0" fill="none" stroke-width="2"/>']
    out.append('</g>')
    return ''.join(out)


def reel(cx, cy, r):
    out = ['<circle cx="%d" cy="%d" r="%d" fill="#2a2f2e"/>' % (cx, cy, r)]
    for ang in range(0, 360, 60):
        x, y = cx + math.cos(math.radians(ang)) * (r - 4), cy + math.sin(math.radians(ang)) * (r - 4)
        out.append('<path d="M%d %dL%.1f %.1f" stroke="#6c7a74" stroke-width="2"/>' % (cx, cy, x, y))
    out.append('<circle cx="%d" cy="%d" r="4" fill="#b98a4a" stroke-width="2"/>' % (cx, cy))
    out.append('<circle cx="%.1f" cy="%.1f" r="2.5" fill="#d8c8a0" stroke="none"/>' % (cx + r * .55, cy - r * .3))
    return ''.join(out)


REELS = [(130 - 96, 488, 17), (172 - 96, 484, 19)]


def projector(p, on=True, reels=True):
    """The old film projector on the low window's sill: a dark box with brass
    corners, two reels on its arms with the film between them, the lens
    turned out to the yard, and its lamp's warm light in the vents."""
    out = ['<g transform="translate(-96 0)">' ,'<path d="M118 552h66l-4 4h-58z" fill="%s" stroke="none" opacity=".5"/>' % INK,
           '<path d="M120 512h62v40h-62z" fill="#34403c"/>',
           '<path d="M120 512h62v8h-62z" fill="#4a5a54" stroke="none"/>',
           '<path d="M120 512h8v8M174 512h8v8M120 552v-8h8M182 552v-8h-8" fill="none" stroke="#b98a4a" '
           'stroke-width="3"/>',
           # the lens barrel, brass, turned to the yard
           '<path d="M182 520h16l6-3v24l-6-3h-16z" fill="#b98a4a"/>',
           '<ellipse cx="204" cy="529" rx="3" ry="12" fill="#fff4cc" stroke-width="2"/>',
           # the arms and the reels
           '<path d="M134 512l-4-20M168 512l4-24" stroke-width="4"/>']
    if reels:
        out.append(reel(130, 488, 17) + reel(172, 484, 19))
    out.append('<path d="M113 490q-6 30 22 26M190 486q8 30-14 30" fill="none" stroke="#6a5a40" stroke-width="2.5"/>')
    # the crank
    out.append('<path d="M120 536h-10v12" fill="none" stroke-width="3.5"/><circle cx="110" cy="550" r="3" '
               'fill="#b98a4a" stroke-width="2"/>')
    if on:
        out.append('<path d="M132 530h8M132 538h8M146 530h8M146 538h8" stroke="#ffd98a" stroke-width="3"/>')
    out.append('</g>')
    return ''.join(out)


def beam(p):
    """The projector's light, thrown out over the yard into the mist: very
    faint, a few motes turning in it."""
    x, y = LENS
    out = ['<path d="M%d %dL520 420L520 820z" fill="url(#beam)" stroke="none"/>' % (x, y)]
    rnd = random.Random(7)
    for _ in range(18):
        t = rnd.uniform(.1, 1)
        mx = x + (520 - x) * t
        my = y + (rnd.uniform(-1, 1) * 200) * t
        out.append('<circle cx="%.0f" cy="%.0f" r="%.1f" fill="#fff4d0" stroke="none" opacity="%.2f"/>' % (
            mx, my, rnd.uniform(1, 2.2), rnd.uniform(.15, .4)))
    return ''.join(out)


def mist(p):
    out = []
    for y, o in [(640, .18), (700, .22), (760, .28), (820, .22)]:
        out.append('<path d="M-100 %dq200 -26 420 0t440 0v40q-200 20 -420 0t-440 0z" fill="%s" stroke="none" '
                   'opacity="%.2f"/>' % (y, p['mist'], o))
    return ''.join(out)


def near(p):
    """Near things: weeds in the cracks, a puddle with the sky in it, the
    dark edge of the paving."""
    return ''.join([
        '<path d="M-100 1000h840v270h-840z" fill="%s" stroke="none" opacity=".6"/>' % p['stone_d'],
        '<ellipse cx="330" cy="900" rx="120" ry="22" fill="%s" stroke-width="2.5" opacity=".8"/>' % p['sky2'],
        '<path d="M250 896h60M340 904h70" stroke="#fff4dc" stroke-width="2.5" opacity=".6"/>',
        '<path d="M-20 800q6-30 0-50M-6 800q10-26 18-36M8 802q-2-20 8-30" fill="none" stroke="#5f7a64" '
        'stroke-width="4"/>',
        '<path d="M620 796q4-26 -4-44M632 798q8-22 16-30" fill="none" stroke="#5f7a64" stroke-width="4"/>',
    ])


def glow(p):
    x, y = HERO
    return ('<ellipse cx="%d" cy="%d" rx="230" ry="210" fill="url(#lamp)" stroke="none"/>' % (x, y - 210) +
            '<ellipse cx="%d" cy="%d" rx="150" ry="30" fill="#ffd98a" stroke="none" opacity=".12"/>' % (x, y - 4))


def sky_defs(name, p):
    return ('  <linearGradient id="sky_%s" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="%s"/>'
            '<stop offset=".45" stop-color="%s"/><stop offset=".78" stop-color="%s"/><stop offset="1" '
            'stop-color="%s"/></linearGradient>\n' % (name, p['sky0'], p['sky1'], p['sky2'], p['sky3']))


def court():
    DAWN['name'], PAST['name'], NIGHT['name'] = 'dawn', 'past', 'night'
    defs = (sky_defs('dawn', DAWN) + sky_defs('past', PAST) + sky_defs('night', NIGHT) +
            '  <radialGradient id="lamp"><stop stop-color="#ffd98a" stop-opacity=".36"/><stop offset=".6" '
            'stop-color="#ffc66b" stop-opacity=".1"/><stop offset="1" stop-color="#ffc66b" stop-opacity="0"/>'
            '</radialGradient>\n'
            '  <linearGradient id="beam" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="#fff2c8" '
            'stop-opacity=".1"/><stop offset="1" stop-color="#fff2c8" stop-opacity="0"/></linearGradient>\n'
            '  <radialGradient id="sunup" cx="0" cy=".25" r=".9"><stop stop-color="#ffd49a" stop-opacity=".7"/>'
            '<stop offset="1" stop-color="#ffb48a" stop-opacity="0"/></radialGradient>\n')
    body = ''.join([
        # today, the hour before dawn
        piece('girl_sky', sky(DAWN)),
        piece('girl_roofs', roofs(DAWN)),
        piece('girl_house', house(DAWN)),
        piece('girl_backwall', backwall(DAWN)),
        piece('girl_rightwall', rightwall(DAWN)),
        piece('girl_line', line(DAWN)),
        piece('girl_floor', floor(DAWN)),
        piece('girl_chalk', chalk(DAWN)),
        piece('girl_bench', bench(DAWN)),
        piece('girl_lamp', lamp(DAWN)),
        piece('girl_ball', ball(DAWN)),
        piece('girl_pot', pot(DAWN)),
        piece('girl_projector', projector(DAWN, reels=False)),
        piece('girl_reel_a', reel(*REELS[0])),
        piece('girl_reel_b', reel(*REELS[1])),
        piece('girl_beam', beam(DAWN), hand=False),
        piece('girl_mist', mist(DAWN), hand=False),
        piece('girl_near', near(DAWN)),
        piece('girl_glow', glow(DAWN), hand=False),
        # long ago, a summer evening: the same yard, new
        piece('girl_past_sky', sky(PAST, stars=False, moon=False), hidden=True),
        piece('girl_past_roofs', roofs(PAST), hidden=True),
        piece('girl_past_house', house(PAST), hidden=True),
        piece('girl_past_backwall', backwall(PAST), hidden=True),
        piece('girl_past_rightwall', rightwall(PAST), hidden=True),
        piece('girl_past_line', line(PAST), hidden=True),
        piece('girl_past_floor', floor(PAST), hidden=True),
        piece('girl_past_chalk', chalk(PAST, fresh=True), hidden=True),
        piece('girl_past_bench', bench(PAST), hidden=True),
        piece('girl_past_lamp', lamp(PAST), hidden=True),
        piece('girl_past_ball', ball(PAST), hidden=True),
        piece('girl_past_pot', pot(PAST, asleep=False), hidden=True),
        piece('girl_past_near', near(PAST), hidden=True),
        # the night before the whale
        piece('girl_night_sky', sky(NIGHT, moon=False), hidden=True),
        piece('girl_night_roofs', roofs(NIGHT), hidden=True),
        piece('girl_night_house', house(NIGHT), hidden=True),
        piece('girl_night_house_lit', house(NIGHT, lit=True), hidden=True),
        piece('girl_night_backwall', backwall(NIGHT), hidden=True),
        piece('girl_night_rightwall', rightwall(NIGHT), hidden=True),
        piece('girl_night_line', line(NIGHT), hidden=True),
        piece('girl_night_floor', floor(NIGHT), hidden=True),
        piece('girl_night_chalk', chalk(NIGHT), hidden=True),
        piece('girl_night_bench', bench(NIGHT), hidden=True),
        piece('girl_night_lamp', lamp(NIGHT, lit=True), hidden=True),
        piece('girl_night_pot', pot(NIGHT, asleep=False), hidden=True),
        piece('girl_night_projector', projector(NIGHT), hidden=True),
        piece('girl_night_beam', beam(NIGHT), hidden=True, hand=False),
        piece('girl_night_mist', mist(NIGHT), hidden=True, hand=False),
        piece('girl_night_near', near(NIGHT), hidden=True),
        piece('girl_sunup', '<path d="M-100 -150h840v1420h-840z" fill="url(#sunup)" stroke="none"/>',
              hidden=True, hand=False),
        piece('girl_dark', '<path d="M-100 -150h840v1420h-840z" fill="#0f1030" stroke="none"/>', hidden=True,
              hand=False),
        piece('girl_upstairs_glow', '<ellipse cx="104" cy="280" rx="110" ry="90" fill="#ffd98a" stroke="none" '
              'opacity=".35" filter="url(#soft)"/><rect x="56" y="220" width="96" height="120" rx="6" '
              'fill="#ffd98a" stroke="none"/><path d="M104 220v120M56 280h96" stroke="#3a2c2c" stroke-width="5"/>'
              '<rect x="56" y="220" width="96" height="120" rx="6" fill="none"/>', hidden=True, hand=False),
        piece('girl_door_open', '<path d="M112 720V470q42-30 86 0V720z" fill="#ffd98a"/>'
              '<path d="M112 720V470l-30 14V730z" fill="#4a3838"/>', hidden=True),
    ])
    return HEAD % ("Stage 22's back courtyard. Shown: the hour before dawn, with the house, its door, the low "
                   "window and the projector on its sill, the back wall and bench, the garden wall with the "
                   "gate and the lamp, the chalk circles, the ball, the flower pot, the beam and the mist. "
                   "Hidden: the same yard on a summer evening long ago and on the night before the whale, the "
                   "sunrise, the dark, the lit upstairs window and the open door.", defs, body)


# ---------------------------------------------------------------- the people

FILM = dict(skin='#ffeedd', skin_d='#f0d2bc', hair='#9a7a5a', hair_d='#7e6048', dress='#f2c6b0', dress_d='#dca894',
            collar='#fffaf0', sock='#fffaf0', shoe='#b09070', clip='#a8ece2', cheek='#f6b8a8', line='#6b5a4e')
REAL = dict(skin='#f3cfb0', skin_d='#dcae8e', hair='#4a3428', hair_d='#36241c', dress='#c4524a', dress_d='#a2403a',
            collar='#f3e9d2', sock='#f3e9d2', shoe='#6b4a38', clip='#7fd6c8', cheek='#e8907a', line=INK)


def child(x, y, pal, pose, parts=('body',)):
    """The little girl, feet on (x, y), about 220 tall: bob hair with a fringe,
    the butterfly clip over her right ear, a dress with a round collar.
    pose: hop (on her left foot, arms out), wave (facing the window, right
    arm up), oops (bent forward, a hand at her mouth), run."""
    L = pal['line']
    o = []
    sw = 'stroke="%s"' % L
    # legs
    if pose == 'hop':
        legs = [((-10, -70), (-12, -6)), ((10, -70), (30, -44), (44, -58))]
        arms = [((-30, -140), (-64, -120)), ((30, -140), (66, -124))]
        lean = -4
    elif pose == 'wave':
        legs = [((-10, -70), (-14, -6)), ((10, -70), (12, -6))]
        arms = [((-30, -140), (-62, -188)), ((30, -140), (40, -90))]
        lean = 0
    elif pose == 'run':
        legs = [((-10, -70), (-30, -10)), ((10, -70), (24, -40), (40, -34))]
        arms = [((-30, -140), (-50, -110)), ((30, -140), (52, -160))]
        lean = -8
    else:  # oops
        legs = [((-10, -70), (-18, -6)), ((10, -70), (14, -6))]
        arms = [((-26, -132), (-20, -168)), ((28, -132), (40, -96))]
        lean = 12
    tr = 'translate(%g %g)' % (x, y)
    legs_svg = []
    for leg in legs:
        d = 'M%g %g' % leg[0] + ''.join('L%g %g' % q for q in leg[1:])
        legs_svg.append('<path d="%s" fill="none" %s stroke-width="11"/>' % (d, sw))
        legs_svg.append('<path d="%s" fill="none" stroke="%s" stroke-width="6"/>' % (d, pal['skin']))
        ex, ey = leg[-1]
        legs_svg.append('<path d="M%g %g l0 -16" stroke="%s" stroke-width="7"/>' % (ex, ey, pal['sock']))
        legs_svg.append('<path d="M%g %gh16q4 0 4 -6q-4 -8 -20 -8z" fill="%s" %s stroke-width="2.5"/>' % (
            ex - 6, ey + 4, pal['shoe'], sw))
    head_c = (lean * .6, -186)
    body_svg = []
    # dress: shoulders at -150, hem at -66
    body_svg.append('<g transform="rotate(%g 0 -70)">' % lean)
    body_svg.append('<path d="M-22 -152q22 -10 44 0l22 84q-44 12 -88 0z" fill="%s" %s/>' % (pal['dress'], sw))
    body_svg.append('<path d="M14 -148l16 80q-10 3 -22 4z" fill="%s" stroke="none"/>' % pal['dress_d'])
    body_svg.append('<path d="M-22 -152q22 14 44 0q-6 -8 -22 -8q-16 0 -22 8z" fill="%s" %s stroke-width="2.5"/>' % (
        pal['collar'], sw))
    body_svg.append('<path d="M-30 -84q30 8 60 0" fill="none" stroke="%s" stroke-width="2.5"/>' % pal['collar'])
    body_svg.append('</g>')
    arms_svg = []
    for arm in arms:
        d = 'M%g %g' % arm[0] + ''.join('L%g %g' % q for q in arm[1:])
        arms_svg.append('<path d="%s" fill="none" %s stroke-width="12"/>' % (d, sw))
        arms_svg.append('<path d="%s" fill="none" stroke="%s" stroke-width="7"/>' % (d, pal['skin']))
        hx, hy = arm[-1]
        arms_svg.append('<circle cx="%g" cy="%g" r="7" fill="%s" %s stroke-width="2.5"/>' % (hx, hy, pal['skin'], sw))
        sx, sy = arm[0]
        arms_svg.append('<ellipse cx="%g" cy="%g" rx="11" ry="9" fill="%s" %s stroke-width="2.5"/>' % (
            sx + (4 if sx < 0 else -4), sy + 2, pal['dress'], sw))
    hx, hy = head_c
    look = {'hop': 6, 'wave': -8, 'oops': 2, 'run': 8}[pose]
    head_svg = [
        '<path d="M%g %gq-44 -4 -44 -48q2 -48 44 -48q42 0 44 48q0 44 -44 48z" fill="%s" %s/>' % (
            hx, hy + 44, pal['hair_d'], sw),
        '<circle cx="%g" cy="%g" r="36" fill="%s" %s/>' % (hx, hy, pal['skin'], sw),
        # the fringe and the bob over the ears
        '<path d="M%g %gq4 -46 44 -44q40 -2 44 44q-10 -18 -18 -20q-4 10 -16 8q-6 -10 -10 -14q-8 14 -28 12q-8 -2 -16 14z" '
        'fill="%s" %s/>' % (hx - 44, hy + 4, pal['hair'], sw),
        '<path d="M%g %gq-4 24 6 40M%g %gq4 24 -6 40" fill="none" stroke="%s" stroke-width="8"/>' % (
            hx - 40, hy - 6, hx + 40, hy - 6, pal['hair']),
    ]
    ex = hx + look
    if pose == 'oops':
        head_svg.append('<path d="M%g %gq4 -4 8 0M%g %gq4 -4 8 0" fill="none" %s stroke-width="3"/>' % (
            ex - 16, hy + 2, ex + 8, hy + 2, sw))
        head_svg.append('<ellipse cx="%g" cy="%g" rx="5" ry="6" fill="%s" %s stroke-width="2.5"/>' % (
            ex, hy + 18, '#8a4a4a', sw))
    else:
        head_svg.append('<circle cx="%g" cy="%g" r="4.5" fill="%s" stroke="none"/>' % (ex - 12, hy + 2, L))
        head_svg.append('<circle cx="%g" cy="%g" r="4.5" fill="%s" stroke="none"/>' % (ex + 12, hy + 2, L))
        head_svg.append('<circle cx="%g" cy="%g" r="1.6" fill="#fff" stroke="none"/>' % (ex - 11, hy))
        head_svg.append('<circle cx="%g" cy="%g" r="1.6" fill="#fff" stroke="none"/>' % (ex + 13, hy))
        head_svg.append('<path d="M%g %gq6 6 12 0" fill="none" %s stroke-width="2.5"/>' % (ex - 6, hy + 16, sw))
    head_svg.append('<ellipse cx="%g" cy="%g" rx="7" ry="4" fill="%s" stroke="none" opacity=".7"/>' % (
        ex - 22, hy + 12, pal['cheek']))
    head_svg.append('<ellipse cx="%g" cy="%g" rx="7" ry="4" fill="%s" stroke="none" opacity=".7"/>' % (
        ex + 22, hy + 12, pal['cheek']))
    # the butterfly clip
    head_svg.append('<g transform="translate(%g %g) rotate(-20) scale(.9)">%s</g>' % (
        hx + 30, hy - 24, PATCH.replace('#7fd6c8', pal['clip']).replace('stroke-width="1.8"',
                                                                          'stroke="%s" stroke-width="1.8"' % L)))
    return {
        'body': '<g transform="%s">%s%s</g>' % (tr, ''.join(legs_svg), ''.join(body_svg)),
        'arms': '<g transform="%s">%s</g>' % (tr, ''.join(arms_svg)),
        'head': '<g transform="%s">%s</g>' % (tr, ''.join(head_svg)),
    }


def film_glow(x, y):
    """The light she is made of: a soft halo, and a few motes of dust."""
    rnd = random.Random(int(x * 7 + y))
    dots = ''.join('<circle cx="%.0f" cy="%.0f" r="%.1f" fill="#fffbe8" stroke="none" opacity=".6"/>' % (
        x + rnd.uniform(-50, 50), y - rnd.uniform(10, 230), rnd.uniform(1, 2)) for _ in range(8))
    return ('<ellipse cx="%g" cy="%g" rx="74" ry="130" fill="#fff1c8" stroke="none" opacity=".32" '
            'filter="url(#soft)"/>' % (x, y - 116)) + dots


def grown(x, y, pose):
    """The girl grown up, about 270 tall: the bob grown to her shoulders and
    tied back with the same butterfly clip, a long coat, a satchel."""
    p = REAL
    tr = 'translate(%g %g)' % (x, y)
    o = ['<ellipse cx="0" cy="2" rx="46" ry="8" fill="%s" stroke="none" opacity=".45"/>' % INK,
         '<path d="M-14 -80v74M14 -80v74" stroke-width="12"/><path d="M-14 -80v74M14 -80v74" stroke="#3a3450" '
         'stroke-width="7"/>',
         '<path d="M-24 2h18v-10h-18zM6 2h18v-10h-18z" fill="%s"/>' % p['shoe'],
         # the coat
         '<path d="M-30 -196q30 -12 60 0l16 130q-46 10 -92 0z" fill="#a07a3e"/>',
         '<path d="M14 -194l20 128q-12 3 -26 4z" fill="#84632f" stroke="none"/>',
         '<path d="M0 -190v120" stroke-width="2.5"/>',
         '<g transform="translate(-18 -120) scale(.8)">%s</g>' % PATCH,
         # the satchel strap and bag
         '<path d="M-26 -192l56 110" stroke="#6b4a36" stroke-width="6"/>',
         '<path d="M20 -96h30v28h-30z" fill="#6b4a36"/>']
    if pose == 'carry':
        o.append('<path d="M-30 -180l-10 50l30 10M30 -180l10 50l-30 10" fill="none" stroke-width="12"/>'
                 '<path d="M-30 -180l-10 50l30 10M30 -180l10 50l-30 10" fill="none" stroke="#a07a3e" '
                 'stroke-width="7"/>')
        o.append('<g transform="translate(-54 -630)">%s</g>' % projector(DAWN, on=False))
        o.append('<circle cx="-32" cy="-96" r="8" fill="%s"/><circle cx="34" cy="-96" r="8" fill="%s"/>' % (
            p['skin'], p['skin']))
    else:
        o.append('<path d="M-30 -180l-12 50l36 -10M30 -180l12 50l-36 -10" fill="none" stroke-width="12"/>'
                 '<path d="M-30 -180l-12 50l36 -10M30 -180l12 50l-36 -10" fill="none" stroke="#a07a3e" '
                 'stroke-width="7"/>')
        o.append('<circle cx="0" cy="-138" r="9" fill="%s"/>' % p['skin'])
    head = [
        '<path d="M-40 -210q-8 -60 40 -66q48 6 40 66q-4 14 -10 20h-60q-8 -6 -10 -20z" fill="#2e2530"/>',
        '<circle cx="0" cy="-236" r="32" fill="#f0d2b4"/>',
        '<path d="M-34 -236q2 -40 34 -40q32 0 34 40q-14 -16 -34 -18q-20 2 -34 18z" fill="#3a2a2a"/>',
        '<circle cx="-10" cy="-232" r="4" fill="%s" stroke="none"/><circle cx="12" cy="-232" r="4" fill="%s" '
        'stroke="none"/>' % (INK, INK),
        '<path d="M-4 -218q5 4 10 0" fill="none" stroke-width="2.5"/>',
        '<ellipse cx="-20" cy="-224" rx="6" ry="3.5" fill="%s" stroke="none" opacity=".7"/>' % p['cheek'],
        '<ellipse cx="22" cy="-224" rx="6" ry="3.5" fill="%s" stroke="none" opacity=".7"/>' % p['cheek'],
        '<g transform="translate(-30 -262) rotate(20) scale(.85)">%s</g>' % PATCH,
    ]
    return '<g transform="%s">%s</g>' % (tr, ''.join(o)), '<g transform="%s">%s</g>' % (tr, ''.join(head))


FATHER = (25, 690)


def father():
    """Her father, about 340 tall, in a cap and a waistcoat, a little film
    camera held to his eye, turned to the yard. His long evening shadow
    falls behind him."""
    x, y = FATHER
    tr = 'translate(%g %g)' % (x, y)
    # the long shadow: his legs, body and the cap, stretched along the ground
    # (drawn with its foot end at x 730, inside the drawing; the clip moves it
    # under his feet)
    sx = 730
    shadow = ('<path d="M%g %g l-40 -18 q-300 -8 -560 -4 q-90 0 -150 14 q-34 12 -6 26 q60 8 156 4 q260 -2 560 '
              '-2 l40 -8z" fill="%s" stroke="none" opacity=".72"/>' % (sx, y + 2, INK) +
              '<ellipse cx="%g" cy="%g" rx="42" ry="18" fill="%s" stroke="none" opacity=".72"/>' % (
                  sx - 742, y + 2, INK))
    o = ['<ellipse cx="0" cy="2" rx="44" ry="8" fill="%s" stroke="none" opacity=".45"/>' % INK,
         '<path d="M-14 -120l-6 114M14 -120l6 114" stroke-width="16"/><path d="M-14 -120l-6 114M14 -120l6 114" '
         'stroke="#4a4458" stroke-width="10"/>',
         '<path d="M-32 2h26v-12h-26zM8 2h30v-12h-30z" fill="#3a2a24"/>',
         '<path d="M-34 -270q34 -14 68 0l8 150q-42 10 -84 0z" fill="#e8e0cc"/>',
         '<path d="M-30 -262q30 -8 60 0l4 140q-34 8 -68 0z" fill="#7a5a44"/>',
         '<path d="M0 -262v140" stroke-width="2.5"/><circle cx="-6" cy="-230" r="2.5" fill="#b98a4a" stroke="none"/>'
         '<circle cx="-6" cy="-200" r="2.5" fill="#b98a4a" stroke="none"/><circle cx="-6" cy="-170" r="2.5" '
         'fill="#b98a4a" stroke="none"/>',
         # both arms up to the camera
         '<path d="M-30 -262l-4 50l50 -40M30 -262l14 30l-6 -30" fill="none" stroke-width="14"/>'
         '<path d="M-30 -262l-4 50l50 -40M30 -262l14 30l-6 -30" fill="none" stroke="#e8e0cc" stroke-width="8"/>']
    head = ['<circle cx="2" cy="-300" r="34" fill="#f0c8a8"/>',
            '<path d="M-34 -312q4 -34 38 -34q32 0 38 30l20 4q0 8 -18 6q-40 -6 -78 -6z" fill="#5a5068"/>',
            '<path d="M-8 -284q10 6 20 0" fill="none" stroke="#5a3a2a" stroke-width="5"/>',
            '<circle cx="-8" cy="-300" r="3.5" fill="%s" stroke="none"/>' % INK,
            # the camera before his eye
            '<path d="M14 -322h44v34h-44z" fill="#34403c"/><circle cx="26" cy="-334" r="12" fill="#2a2f2e"/>'
            '<circle cx="26" cy="-334" r="3" fill="#b98a4a" stroke="none"/>'
            '<path d="M58 -314h12v18h-12z" fill="#b98a4a"/>']
    return shadow, '<g transform="%s">%s</g>' % (tr, ''.join(o)), '<g transform="%s">%s</g>' % (tr, ''.join(head))


def flower(awake=True):
    """The tin flower in the pot by the door, awake: its petals open round a
    round face, the patch on a leaf."""
    o = ['<path d="M150 660v-70" stroke-width="7"/><path d="M150 660v-70" stroke="#5f8a6a" stroke-width="3.5"/>',
         '<path d="M150 644q-30 -4 -36 -26q24 -2 36 18z" fill="#6f9a76"/>',
         '<path d="M150 630q28 -8 32 -30q-24 0 -32 22z" fill="#6f9a76"/>',
         '<g transform="translate(168 612) scale(.55)">%s</g>' % PATCH]
    head = []
    for a in range(0, 360, 45):
        r = math.radians(a)
        cx, cy = 150 + math.cos(r) * 22, 566 + math.sin(r) * 22
        head.append('<ellipse cx="%.1f" cy="%.1f" rx="13" ry="8" transform="rotate(%d %.1f %.1f)" fill="#e8c860"/>'
                    % (cx, cy, a, cx, cy))
    head.append('<circle cx="150" cy="566" r="17" fill="#f3e9d2"/>')
    head.append('<circle cx="144" cy="564" r="3" fill="%s" stroke="none"/><circle cx="157" cy="564" r="3" fill="%s" '
                'stroke="none"/>' % (INK, INK))
    head.append('<path d="M145 573q5 4 10 0" fill="none" stroke-width="2.5"/>')
    return '<g transform="translate(-95 0)">%s</g>' % ''.join(o), '<g transform="translate(-95 0)">%s</g>' % ''.join(head)


def moth(x, y, s=1.0):
    return ('<g transform="translate(%g %g) scale(%g)">' % (x, y, s) +
            '<path d="M0 0q-16 -16 -24 -4q-2 10 14 10q-12 6 -6 12q10 2 16 -14z" fill="#a89a86" stroke-width="2"/>'
            '<path d="M0 0q16 -16 24 -4q2 10 -14 10q12 6 6 12q-10 2 -16 -14z" fill="#a89a86" stroke-width="2"/>'
            '<path d="M0 -4v16" stroke-width="4"/><path d="M0 -4q-4 -10 -10 -12M0 -4q4 -10 10 -12" fill="none" '
            'stroke-width="1.5"/></g>')


def moth_shadow(x, y):
    return ('<g transform="translate(%g %g) scale(4)" opacity=".5">' % (x, y) +
            '<path d="M0 0q-16 -16 -24 -4q-2 10 14 10q-12 6 -6 12q10 2 16 -14zM0 0q16 -16 24 -4q2 10 -14 10q12 6 6 '
            '12q-10 2 -16 -14z" fill="#211d33" stroke="none"/></g>')


def people():
    out = []
    # the little girl of light, in each place the film takes her
    film_places = {
        'hop_end': (along(.92), 'hop'),     # question 1
        'hop_mid': (along(.5), 'hop'),      # questions 2 and 3, at rest
        'wave': (E, 'wave'),                # at the far end, waving to the window
        'oops': ((434, 790), 'oops'),       # back at the start, the stone thrown out
    }
    for name, ((x, y), pose) in film_places.items():
        c = child(x, y, FILM, pose)
        out.append(piece('girl_film_%s_glow' % name, film_glow(x, y), hand=False))
        out.append(piece('girl_film_%s' % name, c['body'] + c['arms'] + c['head'], extra=' opacity=".86"'))
    # the run, drawn at the far end: the clip carries it along the circles
    c = child(E[0], E[1], FILM, 'run')
    out.append(piece('girl_film_run', c['body'] + c['arms'] + c['head'], extra=' opacity=".86"'))
    out.append(piece('girl_film_run_glow', film_glow(*E), hand=False))
    # the wave's raised arm on its own, so that it can wave
    c = child(E[0], E[1], FILM, 'wave')
    # the little girl of that summer, in colour, with her shadow
    x, y = E
    c = child(x, y, REAL, 'wave')
    out.append(piece('girl_real_shadow', '<ellipse cx="%g" cy="%g" rx="40" ry="7" fill="%s" stroke="none" '
                     'opacity=".45"/>' % (x, y + 2, INK), hand=False, hidden=True))
    out.append(piece('girl_real_wave', c['body'] + c['arms'] + c['head'], hidden=True))
    c = child(*along(.5), REAL, 'hop')
    out.append(piece('girl_real_hop', c['body'] + c['arms'] + c['head'], hidden=True))
    # the girl grown up, carrying the projector out of the door
    b, h = grown(300, 760, 'carry')
    out.append(piece('girl_grown_carry', b + h, hidden=True))
    # (watching, she is stage 11's drawing of her, seen from behind: women_girl)
    # her father
    sh, b, h = father()
    out.append(piece('girl_father_shadow', sh, hidden=True, hand=False))
    out.append(piece('girl_father_body', b, hidden=True))
    out.append(piece('girl_father_head', h, hidden=True))
    # the flower, awake
    st, hd = flower()
    out.append(piece('girl_flower_stem', st, hidden=True))
    out.append(piece('girl_flower_head', hd, hidden=True))
    # the moth, and the shadow it throws into the mist from the lens
    out.append(piece('girl_moth', moth(0, 0)))
    out.append(piece('girl_moth_lens', moth(LENS[0] + 2, LENS[1] - 14, .8)))
    out.append(piece('girl_moth_shadow', moth_shadow(E[0] - 8, E[1] - 130), hand=False))
    return HEAD % ("Stage 22's people. The little girl of the film in each of her places (pale, see-through, "
                   "with the light she is made of and no shadow), the same girl in colour on that summer day, "
                   "the girl grown up, her father with his camera and long shadow, the flower awake, and the "
                   "moth with its shadow.", '', ''.join(out))


if __name__ == '__main__':
    with open(os.path.join(HERE, 'court.svg'), 'w', encoding='utf-8') as f:
        f.write(court())
    with open(os.path.join(HERE, 'girl.svg'), 'w', encoding='utf-8') as f:
        f.write(people())
