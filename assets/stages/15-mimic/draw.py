#!/usr/bin/env python3
"""Writes stage 15's two drawings: the storeroom under the old inn at night
(cellar.svg) and the treasure chest that lives in it (mimic.svg).

Everything is drawn where it stands in the room, so that a clip placing a
piece at 0, 0 shows it in place. Run it again after an edit:

    python3 assets/stages/15-mimic/draw.py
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
  <filter id="hand" x="-20%%" y="-20%%" width="140%%" height="140%%"><feTurbulence baseFrequency=".03" numOctaves="2" seed="15"/><feDisplacementMap in="SourceGraphic" scale="3.5" xChannelSelector="R" yChannelSelector="G"/></filter>
%s
</defs>
<g stroke="#211d33" stroke-width="3" stroke-linejoin="round" stroke-linecap="round">
%s</g>
</svg>
'''


def piece(name, body, hidden=False, extra=''):
    return '<g id="%s" class="piece" filter="url(#hand)"%s%s>\n%s\n</g>\n' % (
        name, ' display="none"' if hidden else '', extra, body)


# ---------------------------------------------------------------- the room

def wall():
    rnd = random.Random(15)
    out = ['<path d="M-100 -150h840v800h-840z" fill="#2c2f4a" stroke="none"/>']
    # stone courses, each block a little different in tone
    y = -150
    row = 0
    while y < 640:
        h = 46 + rnd.randint(-4, 6)
        x = -100 - (row % 2) * 40
        while x < 740:
            w = 70 + rnd.randint(-10, 24)
            tone = rnd.choice(['#363a58', '#3b3f5e', '#33365200', '#30334f', '#3f4263'])
            if tone.endswith('00'):
                tone = '#343752'
            out.append('<rect x="%d" y="%d" width="%d" height="%d" rx="6" fill="%s" stroke="#22243a" '
                       'stroke-width="2.5"/>' % (x + 3, y + 3, w - 6, h - 6, tone))
            out.append('<path d="M%d %dh%d" stroke="#50547a" stroke-width="2" opacity=".55"/>' % (
                x + 8, y + 7, w - 20))
            x += w
        y += h
        row += 1
    # the vault's shadow: the ceiling curves down at both sides
    out.append('<path d="M-100 -150h840v250q-420-170-840 0z" fill="#1d1f33" stroke="none" opacity=".85"/>')
    out.append('<path d="M-100 100q420-170 840 0" fill="none" stroke="#151628" stroke-width="6"/>')
    # damp: a darker tide line where the marsh has risen before
    out.append('<path d="M-100 560q80-10 160 2t170-4 170 6 170-4 170 2v80h-840z" fill="#262840" stroke="none" '
               'opacity=".8"/>')
    out.append('<path d="M-100 560q80-10 160 2t170-4 170 6 170-4 170 2" fill="none" stroke="#4a5a78" '
               'stroke-width="2" opacity=".6"/>')
    return ''.join(out)


def window(late=False):
    moon = (452, 232) if late else (506, 206)
    return ''.join([
        '<path d="M420 176h124v92h-124z" fill="#151628"/>',
        '<path d="M426 182h112v80h-112z" fill="#4a5f8c" stroke="none"/>',
        '<circle cx="%d" cy="%d" r="20" fill="#f3ecd0" stroke="none"/>' % moon,
        '<circle cx="%d" cy="%d" r="4" fill="#ddd3b0" stroke="none"/><circle cx="%d" cy="%d" r="3" '
        'fill="#ddd3b0" stroke="none"/>' % (moon[0] - 8, moon[1] - 4, moon[0] + 6, moon[1] + 8),
        ''.join('<circle cx="%d" cy="%d" r="1.6" fill="#f3ecd0" stroke="none"/>' % p
                for p in ([(500, 196), (524, 214), (436, 200)] if late else [(440, 196), (470, 222)])),
        '<path d="M426 246q30-10 60-2t52-6v24h-112z" fill="#2a3658" stroke="none"/>',
        '<path d="M432 250l8-12 6 8 10-16 8 14 14-6 6 12" fill="none" stroke="#1d2540" stroke-width="3"/>',
        '<path d="M454 178v88M482 178v88M510 178v88" stroke-width="7"/>',
        '<path d="M454 178v88M482 178v88M510 178v88" stroke="#6a6e84" stroke-width="3"/>',
        '<path d="M420 176h124v92h-124z" fill="none" stroke-width="4"/>',
        '<path d="M414 270h136v10h-136z" fill="#4c4f6c"/>',
    ])


def moonbeam():
    return ('<path d="M426 262L538 262 470 640 250 640z" fill="#b8cbe8" stroke="none" opacity=".10"/>'
            '<path d="M452 262L520 262 440 640 320 640z" fill="#d6e2f4" stroke="none" opacity=".08"/>')


def stairs():
    out = []
    # the stair wall and the steps coming down from the upper left
    out.append('<path d="M-100 150L120 470 220 680H-100z" fill="#262842" stroke="none"/>')
    # the doorway at the head of the stairs, the inn's kitchen light beyond it
    out.append('<path d="M-100 216V92q0-40 44-40t44 40v124z" fill="#211d33"/>')
    out.append('<path d="M-92 216V96q0-34 36-34t36 34v120z" fill="#7a5a3e" stroke="none" opacity=".9"/>')
    out.append('<path d="M-92 216V96q0-34 36-34t36 34v120z" fill="url(#door)" stroke="none"/>')
    out.append('<path d="M-104 218V90q0-48 48-48t48 48v128" fill="none" stroke="#5a5a78" stroke-width="8"/>')
    steps = [(-100, 220), (-60, 270), (-20, 320), (20, 370), (60, 420), (100, 470), (140, 530), (180, 590)]
    for i, (x, y) in enumerate(steps):
        out.append('<path d="M-100 %dH%dv%dH-100z" fill="#5a5a78"/>' % (y, x + 60, 16))
        out.append('<path d="M-100 %dH%dv%dH-100z" fill="#444660"/>' % (y + 16, x + 60, 44))
        out.append('<path d="M%d %dh-40" stroke="#7a7c9a" stroke-width="2"/>' % (x + 54, y + 5))
        out.append('<path d="M-100 %dH%d" stroke="#2e3048" stroke-width="6" opacity=".7"/>' % (y + 20, x + 56))
    out.append('<path d="M-100 650H240v30H-100z" fill="#3a3c56"/>')
    # the railing, an iron bar on posts
    out.append('<path d="M-100 120L236 560" fill="none" stroke-width="9"/>')
    out.append('<path d="M-100 120L236 560" fill="none" stroke="#7d6a5a" stroke-width="4"/>')
    for x, y in [(-40, 198), (60, 329), (160, 460)]:
        out.append('<path d="M%d %dv%d" stroke-width="6"/>' % (x, y, 60 + (x + 40) // 2))
        out.append('<path d="M%d %dv%d" stroke="#6b5a4c" stroke-width="2.5"/>' % (x, y, 60 + (x + 40) // 2))
    out.append('<circle cx="236" cy="560" r="9" fill="#b98a4a"/>')
    return ''.join(out)


def shelf():
    out = ['<g transform="translate(100 0)">']
    out.append('<path d="M70 330h206v12h-206z" fill="#7a5238"/>')
    out.append('<path d="M70 330h206" stroke="#a77a52" stroke-width="2"/>')
    out.append('<path d="M86 342l12 22M260 342l-12 22" stroke-width="5"/>')
    # jars
    out.append('<path d="M84 330v-38q0-8 8-8h20q8 0 8 8v38z" fill="#5f7f7a"/>')
    out.append('<path d="M84 292h36" stroke-width="2"/><path d="M90 300v22" stroke="#a9c8c0" '
               'stroke-width="3" opacity=".7"/>')
    out.append('<path d="M80 284h44v-8h-44z" fill="#a8463f"/>')
    out.append('<path d="M128 330v-26q0-6 6-6h16q6 0 6 6v26z" fill="#8d7b5a"/>')
    out.append('<path d="M132 300q10-8 20 0" fill="none" stroke-width="2"/>')
    # a coil of rope
    out.append('<ellipse cx="244" cy="316" rx="26" ry="14" fill="#9c8258"/><ellipse cx="244" cy="314" rx="16" '
               'ry="7" fill="#6f5b3c"/><path d="M220 318q24 12 48 0" fill="none" stroke="#c2a878" stroke-width="2"/>')
    out.append('</g>')
    return ''.join(out)


def file_():
    """The file, propped on the shelf against the wall: a flat steel blade
    cut across with fine ridges, its tang, and its handle wrapped in turquoise
    cloth whose loose end hangs over the shelf's edge."""
    ridges = []
    for k in range(12):
        x = 40 + k * 6.4
        ridges.append('M%g -7l5 14' % x)
    cross = ''.join('M%g -7l-4 14' % (42 + k * 12.8) for k in range(6))
    return '<g transform="translate(253 328) rotate(-30) scale(.9)">' + ''.join([
        # its shadow on the wall
        '<path d="M6 6L110 -2l10 10-114 10z" fill="#211d33" stroke="none" opacity=".3"/>',
        # the blade, flat, tapering a little to a blunt tip, and the tang
        '<path d="M30 -3h8v6h-8z" fill="#6d7585"/>',
        '<path d="M38 -8L112 -6q6 6 0 12L38 8z" fill="#9aa3b4"/>',
        '<path d="%s" stroke="#5a6272" stroke-width="1.8"/>' % ' '.join(ridges),
        '<path d="%s" stroke="#5a6272" stroke-width="1.2" opacity=".6"/>' % cross,
        '<path d="M40 -6L110 -4.5" stroke="#e2e8f0" stroke-width="2"/>',
        '<path d="M38 -8L112 -6q6 6 0 12L38 8z" fill="none"/>',
        # the handle, wrapped in the turquoise cloth
        '<path d="M0 -8q-4 8 0 16h32q3-8 0-16z" fill="#7fd6c8"/>',
        '<path d="M7 -8l-3 16M14 -8l-3 16M21 -8l-3 16M28 -8l-3 16" stroke="#4fa79b" stroke-width="2"/>',
        '<path d="M2 7q-6 12 2 22q4-10 6-20" fill="#7fd6c8" stroke-width="2"/>',
    ]) + '</g>'


def casks():
    out = ['<g transform="translate(-34 0)">']
    # the wine rack against the right wall
    out.append('<path d="M560 280h190v250h-190z" fill="#4a3426"/>')
    for i in range(4):
        for j in range(3):
            cx, cy = 590 + i * 44, 312 + j * 62
            out.append('<circle cx="%d" cy="%d" r="17" fill="#2a1e22"/><circle cx="%d" cy="%d" r="10" '
                       'fill="#3d5a44" stroke-width="2"/><circle cx="%d" cy="%d" r="3" fill="#8fb39a" '
                       'stroke="none"/>' % (cx, cy, cx, cy, cx - 3, cy - 3))
    out.append('<path d="M560 280h190M560 530h190M560 280v250" fill="none" stroke-width="5"/>')
    # two casks lying on a cradle, one standing
    for cx, cy in [(600, 580), (700, 584)]:
        out.append('<ellipse cx="%d" cy="%d" rx="52" ry="58" fill="#8a5a3c"/>' % (cx, cy))
        out.append('<path d="M%d %dq26 58 0 116" fill="none" stroke="#6b4530" stroke-width="14" '
                   'opacity=".8"/>' % (cx + 24, cy - 58))
        out.append('<ellipse cx="%d" cy="%d" rx="52" ry="58" fill="none"/>' % (cx, cy))
        out.append('<ellipse cx="%d" cy="%d" rx="34" ry="40" fill="#9c6a48" stroke-width="2.5"/>' % (cx, cy))
        out.append('<ellipse cx="%d" cy="%d" rx="6" ry="7" fill="#3a2420" stroke-width="2"/>' % (cx, cy))
        out.append('<ellipse cx="%d" cy="%d" rx="44" ry="50" fill="none" stroke="#b98a4a" stroke-width="4"/>' % (
            cx, cy))
    out.append('<path d="M540 640h210v12h-210z" fill="#5a3f2f"/>')
    out.append('</g>')
    return ''.join(out)


def floor():
    out = ['<path d="M-100 640h840v630h-840z" fill="#34364e" stroke="none"/>']
    rnd = random.Random(3)
    for r, y in enumerate([640, 676, 722, 786, 870, 980, 1120]):
        nxt = [676, 722, 786, 870, 980, 1120, 1270][r]
        x = -100 - r * 30
        while x < 740:
            w = 120 + r * 30 + rnd.randint(-10, 20)
            tone = rnd.choice(['#3a3d58', '#373a54', '#3e4160', '#35384f'])
            out.append('<path d="M%d %dh%dl%d %dh-%dz" fill="%s" stroke="#23253a" stroke-width="2.5"/>' % (
                x, y, w, (x + w - 320) // 12, nxt - y, w + ((x + w - 320) // 12 - (x - 320) // 12), tone))
            x += w
    out.append('<path d="M-100 640h840" stroke-width="3"/>')
    # a thin sheet of marsh water along the floor, with the moon in it
    out.append('<path d="M-100 700q200-18 400-6t440-4v70q-220 14-440 4t-400 6z" fill="#4f6a8e" stroke="none" '
               'opacity=".45"/>')
    out.append('<path d="M120 722q60-6 120 0M340 716q70-6 140 0M560 724q50-4 100 0" fill="none" stroke="#a9c0dc" '
               'stroke-width="2" opacity=".7"/>')
    out.append('<ellipse cx="404" cy="738" rx="40" ry="5" fill="#e8e4cc" stroke="none" opacity=".45"/>')
    return ''.join(out)


def step():
    return ('<path d="M268 600h252l10 40h-272z" fill="#55577a"/>'
            '<path d="M268 600h252" stroke="#7c80a6" stroke-width="2"/>'
            '<path d="M262 626h262" stroke="#3b3d58" stroke-width="2"/>')


def sign(x=250, y=610, new=False):
    # a board on a stick, painted in a shaky hand
    board = '#c8b48a' if not new else '#e4d4a8'
    out = ['<g transform="translate(%g %g) rotate(%g)">' % (x, y, -8 if not new else 0)]
    out.append('<path d="M-3 0v-76" stroke-width="8"/><path d="M-3 0v-76" stroke="#7a5238" stroke-width="4"/>')
    out.append('<path d="M-34-146h62l4 70h-70z" fill="%s"/>' % board)
    out.append('<path d="M-30-80h60" stroke="#9a875e" stroke-width="2"/>')
    if not new:
        # a big red "!" and wobbly lines of writing
        out.append('<path d="M-18-136l4 30 4-30z" fill="#a8463f" stroke-width="2"/>'
                   '<circle cx="-14" cy="-96" r="4" fill="#a8463f" stroke-width="2"/>')
        out.append('<path d="M0-134q3-4 6 0t6 0 6 0M0-122q3 4 6 0t6 0 6 0M0-110q3-4 6 0t6 0 6 0'
                   'M-26-88q5 4 10 0t10 0 10 0 10 0 10 0" fill="none" stroke="#a8463f" stroke-width="2.5"/>')
    else:
        # three knuckles knocking, and a tooth with a round tip: "knock three times, no biting"
        for i in range(3):
            out.append('<circle cx="%d" cy="-126" r="7" fill="#211d33" stroke="none"/>' % (-18 + i * 18))
        out.append('<path d="M-20-106q0 12 8 12t8-12z" fill="#fffbea" stroke-width="2"/>')
        out.append('<path d="M4-108l16 16M20-108l-16 16" stroke="#3f6f9a" stroke-width="3"/>')
        out.append('<g transform="translate(22 -142) rotate(10) scale(.7)">%s</g>' % PATCH)
    out.append('</g>')
    return ''.join(out)


def mat():
    out = ['<path d="M316 640h168l14 32h-196z" fill="#8e4a3c"/>',
           '<path d="M326 646h148l8 20h-164z" fill="none" stroke="#c9875f" stroke-width="3"/>',
           '<path d="M360 654h80" stroke="#c9875f" stroke-width="3" stroke-dasharray="6 6"/>']
    for i in range(14):
        x = 306 + i * 14
        out.append('<path d="M%d 672v6" stroke="#c9875f" stroke-width="2"/>' % x)
    return ''.join(out)


def powder():
    rnd = random.Random(11)
    out = ['<g transform="translate(22 0)">', '<ellipse cx="252" cy="656" rx="42" ry="10" fill="#ece6d6" stroke="none" opacity=".9"/>',
           '<ellipse cx="246" cy="654" rx="24" ry="5" fill="#fffbee" stroke="none"/>']
    for i in range(26):
        out.append('<circle cx="%d" cy="%d" r="%g" fill="#f4efe0" stroke="none"/>' % (
            206 + rnd.random() * 94, 644 + rnd.random() * 26, 1.2 + rnd.random() * 1.8))
    out.append('<path d="M214 656q38 10 78 0" fill="none" stroke="#b8b09c" stroke-width="1.5"/>')
    out.append('</g>')
    return ''.join(out)


def cushion():
    # a square floor cushion seen from above, plump at the edges, a tuft of thread at its middle and at each
    # corner; two shallow hollows where someone has knelt on it night after night
    top = 'M500 704Q496 684 512 668Q550 662 590 668Q606 684 602 704Q552 712 500 704z'
    return ''.join([
        '<ellipse cx="551" cy="718" rx="62" ry="8" fill="#211d33" stroke="none" opacity=".4"/>',
        '<path d="M500 704Q552 712 602 704L600 714Q552 722 502 714z" fill="#4e3f70"/>',
        '<path d="%s" fill="#7a68a0"/>' % top,
        '<path d="M586 670Q600 684 598 702Q580 706 560 707Q590 690 586 670z" fill="#67568c" stroke="none"/>',
        '<ellipse cx="532" cy="695" rx="14" ry="5" fill="#67568c" stroke="none"/>',
        '<ellipse cx="568" cy="695" rx="14" ry="5" fill="#67568c" stroke="none"/>',
        '<path d="M520 699q12 4 24 0M556 699q12 4 24 0" fill="none" stroke="#9a8ac0" stroke-width="2"/>',
        '<path d="%s" fill="none"/>' % top,
        '<path d="M512 700Q508 686 518 674Q550 670 584 674Q594 686 590 700Q551 706 512 700z" fill="none" '
        'stroke="#9a8ac0" stroke-width="1.6" stroke-dasharray="4 4"/>',
        '<path d="M546 682l8 4M554 682l-8 4" stroke="#e8c860" stroke-width="2.5"/>',
        '<path d="M500 704l-7 4M602 704l7 4M512 668l-6-4M590 668l6-4" stroke="#e8c860" stroke-width="3"/>',
        '<path d="M600 710q10 6 6 14q-4 6 4 10" fill="none" stroke="#7fd6c8" stroke-width="2.5"/>',
    ])


def near():
    out = []
    # a cobweb in the near top corner, and the dark near edge of the floor
    out.append('<g fill="none" stroke="#c4c8dc" stroke-width="1.5" opacity=".55">')
    for a in range(0, 91, 18):
        r = math.radians(a)
        out.append('<path d="M-100 -150L%g %g"/>' % (-100 + 260 * math.cos(r), -150 + 260 * math.sin(r)))
    for rr in (60, 110, 160, 210):
        pts = []
        for a in range(0, 91, 18):
            r = math.radians(a)
            pts.append('%g %g' % (-100 + rr * math.cos(r), -150 + rr * math.sin(r)))
        out.append('<path d="M%s"/>' % ' Q'.join(
            ['%s' % pts[0]] + ['%g %g %s' % ((float(p.split()[0]) + float(q.split()[0])) / 2 - 8,
                                             (float(p.split()[1]) + float(q.split()[1])) / 2 - 8, q)
                               for p, q in zip(pts, pts[1:])]))
    out.append('</g>')
    # a tin bucket catching a drip on the right, in front
    out.append('<g transform="translate(-40 0)">')
    out.append('<ellipse cx="652" cy="790" rx="52" ry="9" fill="#211d33" stroke="none" opacity=".45"/>')
    out.append('<path d="M608 716h88l-8 72h-72z" fill="#7c8496"/><path d="M668 716h28l-8 72h-26z" fill="#5f6678" '
               'stroke="none"/><path d="M608 716h88l-8 72h-72z" fill="none"/>')
    out.append('<ellipse cx="652" cy="716" rx="44" ry="9" fill="#4a5a78"/><ellipse cx="652" cy="716" rx="30" '
               'ry="5" fill="#8fa6c6" stroke="none"/>')
    out.append('<path d="M612 736h82M616 762h74" stroke="#5a6274" stroke-width="2"/>')
    out.append('<path d="M612 712q40-60 80 0" fill="none" stroke-width="3"/>')
    out.append('</g>')
    # the near floor sinks into the dark
    out.append('<path d="M-100 900h840v370h-840z" fill="#1b1c2e" stroke="none" opacity=".55"/>')
    return ''.join(out)


def glow():
    return ('<ellipse cx="150" cy="560" rx="300" ry="260" fill="url(#lamp)" stroke="none"/>'
            '<ellipse cx="170" cy="790" rx="200" ry="40" fill="#ffd98a" stroke="none" opacity=".10"/>')


def marble():
    return ('<ellipse cx="408" cy="672" rx="14" ry="4" fill="#211d33" stroke="none" opacity=".4"/>'
            '<circle cx="408" cy="660" r="12" fill="#7fd6c8" stroke-width="2.5"/>'
            '<path d="M400 662q8 6 16-4" fill="none" stroke="#3f9c90" stroke-width="3"/>'
            '<circle cx="403" cy="655" r="3.5" fill="#f4fffb" stroke="none"/>')


def cellar():
    defs = ('  <linearGradient id="door" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#ffd98a" '
            'stop-opacity=".55"/><stop offset="1" stop-color="#ffc66b" stop-opacity=".1"/></linearGradient>\n'
            '  <radialGradient id="lamp"><stop stop-color="#ffd98a" stop-opacity=".42"/>'
            '<stop offset=".6" stop-color="#ffc66b" stop-opacity=".12"/><stop offset="1" stop-color="#ffc66b" '
            'stop-opacity="0"/></radialGradient>')
    body = ''.join([
        piece('mimic_wall', wall()),
        piece('mimic_window', window()),
        piece('mimic_window_late', window(late=True), hidden=True),
        piece('mimic_beam', moonbeam()),
        piece('mimic_stairs', stairs()),
        piece('mimic_shelf', shelf()),
        piece('mimic_file', file_()),
        piece('mimic_casks', casks()),
        piece('mimic_floor', floor()),
        piece('mimic_step', step()),
        piece('mimic_sign', sign()),
        piece('mimic_mat', mat()),
        piece('mimic_powder', powder()),
        piece('mimic_cushion', cushion()),
        piece('mimic_near', near()),
        piece('mimic_glow', glow()),
        piece('mimic_marble', marble(), hidden=True),
        piece('mimic_sign_new', sign(250, 610, new=True), hidden=True),
    ])
    return HEAD % ("Stage 15's storeroom under the old inn, at night: the stone wall and its barred window with "
                   "the moon, the stairs, the shelf with the file, the casks and wine rack, the step, the old "
                   "sign, the mat, the powder, the cushion, the bucket. Hidden: the marble and the new sign.",
                   defs, body)


# ---------------------------------------------------------------- the chest

WOOD, WOOD_D, WOOD_L, BRASS = '#8a5a3c', '#6b4430', '#a8744e', '#b98a4a'
L, R, TOP, BOT = 300, 480, 512, 606   # the front panel of the chest


def teeth_row(y, x0, x1, down=True, size=9):
    out = []
    n = int((x1 - x0) // (size * 1.6))
    step = (x1 - x0) / n
    for i in range(n):
        cx = x0 + step * (i + .5)
        if down:
            out.append('<path d="M%g %gv%gq0 %g %g %g t%g %gv-%gz" fill="#fbf5e4" stroke-width="2"/>' % (
                cx - size * .7, y, size * .5, size * .9, size * .7, size * .9, size * .7, -size * .9, size * .5))
        else:
            out.append('<path d="M%g %gv-%gq0 -%g %g -%g t%g %gv%gz" fill="#fbf5e4" stroke-width="2"/>' % (
                cx - size * .7, y, size * .5, size * .9, size * .7, size * .9, size * .7, size * .9, size * .5))
    return ''.join(out)


def box_body():
    return ''.join([
        '<ellipse cx="390" cy="608" rx="104" ry="10" fill="#211d33" stroke="none" opacity=".5"/>',
        '<path d="M%d %dh%dv%dh-%dz" fill="%s"/>' % (L, TOP, R - L, BOT - TOP, R - L, WOOD),
        '<path d="M446 %dh34v%dh-34z" fill="%s" stroke="none"/>' % (TOP + 2, BOT - TOP - 4, WOOD_D),
        '<path d="M%d %dh%d" stroke="%s" stroke-width="2"/>' % (L + 6, TOP + 34, R - L - 12, WOOD_D),
        '<path d="M%d %dh%d" stroke="%s" stroke-width="2"/>' % (L + 6, TOP + 66, R - L - 12, WOOD_D),
        '<path d="M%d %dh%dv%dh-%dz" fill="none"/>' % (L, TOP, R - L, BOT - TOP, R - L),
        # brass bands and corners
        '<path d="M322 %dh18v%dh-18zM440 %dh18v%dh-18z" fill="%s"/>' % (TOP, BOT - TOP, TOP, BOT - TOP, BRASS),
        '<path d="M326 %dv%dM444 %dv%d" stroke="#e6c98e" stroke-width="2"/>' % (TOP + 4, BOT - TOP - 8, TOP + 4,
                                                                               BOT - TOP - 8),
        '<circle cx="331" cy="530" r="2.5" fill="#211d33" stroke="none"/><circle cx="331" cy="590" r="2.5" '
        'fill="#211d33" stroke="none"/><circle cx="449" cy="530" r="2.5" fill="#211d33" stroke="none"/>'
        '<circle cx="449" cy="590" r="2.5" fill="#211d33" stroke="none"/>',
        # the lock plate and keyhole
        '<path d="M372 %dh36v40q-18 12-36 0z" fill="%s"/>' % (TOP, BRASS),
        '<circle cx="390" cy="530" r="6" fill="#211d33" stroke="none"/><path d="M387 532l-3 14h12l-3-14z" '
        'fill="#211d33" stroke="none"/>',
        '<path d="M376 %dh28" stroke="#e6c98e" stroke-width="2"/>' % (TOP + 5),
        # the feet
        '<path d="M304 606h22v8h-22zM454 606h22v8h-22z" fill="%s"/>' % BRASS,
    ])


def lid_shut():
    # the lid stands a finger's width open: both rows of teeth show in the gap
    return ''.join([
        '<path d="M%d %dh%dv20h-%dz" fill="#1a1224" stroke="none"/>' % (L + 2, TOP - 20, R - L - 4, R - L - 4),
        teeth_row(TOP - 18, L + 8, R - 8, True, 9),
        teeth_row(TOP, L + 14, R - 14, False, 9),
        '<path d="M%d %dL%d 466Q390 418 %d 466L%d %dz" fill="%s"/>' % (L - 4, TOP - 20, L - 4, R + 4, R + 4,
                                                                     TOP - 20, WOOD),
        '<path d="M%d 466Q390 418 %d 466" fill="none" stroke="%s" stroke-width="4"/>' % (L + 6, R - 6, WOOD_L),
        '<path d="M448 448Q470 456 %d 466L%d %dh-36z" fill="%s" stroke="none"/>' % (R + 2, R + 2, TOP - 16,
                                                                                   WOOD_D),
        '<path d="M%d %dL%d 466Q390 418 %d 466L%d %dz" fill="none"/>' % (L - 4, TOP - 20, L - 4, R + 4, R + 4,
                                                                       TOP - 20),
        '<path d="M322 %dV452q9-4 18-6V%dzM440 %dV446q9 2 18 6V%dz" fill="%s"/>' % (TOP - 20, TOP - 20, TOP - 20,
                                                                                    TOP - 20, BRASS),
        '<path d="M%d %dh%d" stroke-width="3"/>' % (L - 4, TOP - 20, R - L + 8),
        '<g transform="translate(352 470) rotate(-12)">%s</g>' % PATCH,
    ])


def lid_closed():
    # the lid as the chest is first found: shut on a dark seam no wider than a finger, like any old chest;
    # only a close look finds the few pale tips in the seam
    low = TOP - 7
    out = ['<path d="M%d %dh%dv8h-%dz" fill="#1a1224" stroke="none"/>' % (L + 2, low, R - L - 4, R - L - 4)]
    for x in (317, 348, 376, 403, 432, 460):
        out.append('<path d="M%d %dq0 5 3 5t3-5z" fill="#e6dec8" stroke="none"/>' % (x, low))
    out += [
        '<path d="M%d %dL%d 466Q390 418 %d 466L%d %dz" fill="%s"/>' % (L - 4, low, L - 4, R + 4, R + 4, low, WOOD),
        '<path d="M%d 466Q390 418 %d 466" fill="none" stroke="%s" stroke-width="4"/>' % (L + 6, R - 6, WOOD_L),
        '<path d="M448 448Q470 456 %d 466L%d %dh-36z" fill="%s" stroke="none"/>' % (R + 2, R + 2, low - 2, WOOD_D),
        '<path d="M%d %dh%d" stroke="%s" stroke-width="2"/>' % (L + 2, low - 14, R - L - 4, WOOD_D),
        '<path d="M%d %dL%d 466Q390 418 %d 466L%d %dz" fill="none"/>' % (L - 4, low, L - 4, R + 4, R + 4, low),
        '<path d="M322 %dV452q9-4 18-6V%dzM440 %dV446q9 2 18 6V%dz" fill="%s"/>' % (low, low, low, low, BRASS),
        '<path d="M%d %dh%d" stroke-width="3"/>' % (L - 4, low, R - L + 8),
        '<g transform="translate(352 470) rotate(-12)">%s</g>' % PATCH,
    ]
    return ''.join(out)


def lid_open():
    # the lid thrown back: its dark inside shows, with the upper teeth along its edge
    return ''.join([
        '<path d="M%d %dh%dv18h-%dz" fill="#2a1420"/>' % (L + 2, TOP - 14, R - L - 4, R - L - 4),
        '<path d="M%d %dL%d 400Q390 350 %d 400L%d %dz" fill="%s"/>' % (L - 4, TOP - 12, L - 8, R + 8, R + 4,
                                                                     TOP - 12, WOOD_D),
        '<path d="M%d %dL%d 416Q390 372 %d 416L%d %dz" fill="#4a1f2c"/>' % (L + 8, TOP - 14, L + 6, R - 6, R - 8,
                                                                          TOP - 14),
        '<path d="M%d 430Q390 392 %d 430" fill="none" stroke="#6e2f3e" stroke-width="6"/>' % (L + 24, R - 24),
        '<path d="M%d 400Q390 350 %d 400" fill="none" stroke="%s" stroke-width="4"/>' % (L - 4, R + 4, WOOD_L),
        '<path d="M322 %dV392q9-6 18-8V%dzM440 %dV384q9 2 18 8V%dz" fill="%s"/>' % (TOP - 14, TOP - 14, TOP - 14,
                                                                                    TOP - 14, BRASS),
        '<g transform="translate(352 384) rotate(-14)">%s</g>' % PATCH,
        '<path d="M%d 420Q390 384 %d 420" fill="none" stroke="#2a1420" stroke-width="10"/>' % (L + 10, R - 10),
        teeth_row(418, L + 22, R - 22, True, 9),
    ])


def mouth():
    # the open chest from the front: the dark inside and the lower row of teeth
    return ''.join([
        teeth_row(TOP, L + 14, R - 14, False, 9),
    ])


def tongue():
    return ('<path d="M362 510q-4-20 28-22 32 2 28 22-4 10-28 8-24 2-28-8z" fill="#c4685f"/>'
            '<path d="M390 492v18" stroke="#8e3f3c" stroke-width="2"/>'
            '<path d="M372 500q6-4 10 0" fill="none" stroke="#e8a29a" stroke-width="2"/>')


def tongue_long():
    # the tongue reaching out to the mat for the marble
    return ('<path d="M372 506q-6 60 20 150 16 18 30 0-4-80 0-146z" fill="#c4685f"/>'
            '<path d="M398 520q-2 60 8 126" fill="none" stroke="#8e3f3c" stroke-width="2"/>')


def eyes(kind='open', y=454):
    if kind == 'open':
        return ('<ellipse cx="362" cy="%d" rx="13" ry="15" fill="#ffe08a" stroke-width="2.5"/>'
                '<ellipse cx="418" cy="%d" rx="13" ry="15" fill="#ffe08a" stroke-width="2.5"/>'
                '<ellipse cx="365" cy="%d" rx="5" ry="8" fill="#211d33" stroke="none"/>'
                '<ellipse cx="415" cy="%d" rx="5" ry="8" fill="#211d33" stroke="none"/>'
                '<circle cx="367" cy="%d" r="2" fill="#fff" stroke="none"/>'
                '<circle cx="417" cy="%d" r="2" fill="#fff" stroke="none"/>'
                '<path d="M346 %dq16-12 30-2M404 %dq16-10 30 2" fill="none" stroke-width="4"/>'
                % (y, y, y + 2, y + 2, y - 2, y - 2, y - 20, y - 22))
    if kind == 'shut':
        return ('<path d="M350 %dq12 8 24 0M406 %dq12 8 24 0" fill="none" stroke="#ffe08a" stroke-width="4"/>'
                % (y, y))
    if kind == 'glad':
        return ('<path d="M350 %dq12-14 24 0M406 %dq12-14 24 0" fill="none" stroke="#ffe08a" stroke-width="5"/>'
                % (y + 4, y + 4))
    # peeking out of the gap of the shut lid
    return ('<ellipse cx="362" cy="502" rx="12" ry="7" fill="#1a1224" stroke="none"/>'
            '<ellipse cx="418" cy="502" rx="12" ry="7" fill="#1a1224" stroke="none"/>'
            '<ellipse cx="362" cy="502" rx="9" ry="5.5" fill="#ffe08a" stroke-width="2"/>'
            '<ellipse cx="418" cy="502" rx="9" ry="5.5" fill="#ffe08a" stroke-width="2"/>'
            '<circle cx="364" cy="502" r="3" fill="#211d33" stroke="none"/>'
            '<circle cx="416" cy="502" r="3" fill="#211d33" stroke="none"/>')


def held_sign():
    # the new sign, held up in the teeth
    return sign(392, 520, new=True)


def zzz():
    return ('<path d="M498 430h16l-16 16h16M520 404h12l-12 12h12M538 384h9l-9 9h9" fill="none" '
            'stroke="#c9d6e4" stroke-width="3"/>')


def mimic():
    body = ''.join([
        piece('mimic_box_body', box_body()),
        piece('mimic_lid_closed', lid_closed()),
        piece('mimic_lid_shut', lid_shut(), hidden=True),
        piece('mimic_lid_open', lid_open(), hidden=True),
        piece('mimic_mouth', mouth(), hidden=True),
        piece('mimic_tongue', tongue(), hidden=True),
        piece('mimic_tongue_long', tongue_long(), hidden=True),
        piece('mimic_eyes', eyes('open'), hidden=True),
        piece('mimic_eyes_shut', eyes('shut'), hidden=True),
        piece('mimic_eyes_glad', eyes('glad'), hidden=True),
        piece('mimic_eyes_peek', eyes('peek'), hidden=True),
        piece('mimic_eyes_peek_shut', '<ellipse cx="362" cy="502" rx="12" ry="7" fill="#1a1224" stroke="none"/>'
              '<ellipse cx="418" cy="502" rx="12" ry="7" fill="#1a1224" stroke="none"/>'
              '<path d="M353 501q9 6 18 0M409 501q9 6 18 0" fill="none" stroke="#ffe08a" stroke-width="3.5"/>', hidden=True),
        piece('mimic_held_sign', held_sign(), hidden=True),
        piece('mimic_zzz', zzz(), hidden=True),
    ])
    return HEAD % ("Stage 15's treasure chest, the mimic, drawn where it stands on its step: the body with its "
                   "brass bands and keyhole, its lid shut on a dark seam. Hidden: the lid ajar on rows of "
                   "filed teeth, the lid thrown open, the open mouth, the tongue, the eyes, the new sign held in the teeth, and "
                   "its sleep.", '', body)


if __name__ == '__main__':
    for name, text in (('cellar.svg', cellar()), ('mimic.svg', mimic())):
        with open(os.path.join(HERE, name), 'w', encoding='utf-8') as f:
            f.write(text)
