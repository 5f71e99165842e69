#!/usr/bin/env python3
"""Writes stage 23's two drawings: the clock room at the top of the harbour
tower in the last dark before dawn (tower.svg), and the brass clock owl with
the things that move in its scenes (owl.svg).

Everything is drawn where it stands in the room, so that a clip placing a
piece at 0, 0 shows it in place. Seven steps climb from the landing on the
left to the platform where the tall clock stands; the pillar beside them
carries one scratch at the height of each step. Run it again after an edit:

    python3 assets/stages/23-owl/draw.py
"""

import math
import os
import random

HERE = os.path.dirname(os.path.abspath(__file__))
INK = '#211d33'
PATCH = ('<path d="M0 0C-4-12-17-12-14-2-13 2-6 1-6 1-13 4-8 13 0 4 8 13 13 4 6 1 6 1 13 2 14-2 17-12 4-12 0 0z" '
         'fill="#7fd6c8" stroke-width="1.8"/>')
FONT = 'font-family="Klee One" font-weight="600"'

FLOOR = 800                 # the landing's floor, where the protagonist stands
STEP_X0, STEP_W, STEP_H = 250, 24, 24
PLATFORM = FLOOR - 7 * STEP_H   # 632: the top of the seventh step and of the platform
PLAT_X = STEP_X0 + 7 * STEP_W   # 418
CX = 520                    # the clock's middle
DIAL = (CX, 364)            # the dial's centre
PIVOT = (CX, 436)           # where the pendulum hangs
BOB = (CX, 548)             # the middle of the pendulum's bob
PERCH = (CX, 284)           # the owl's feet on the clock's hood
LEDGE = (462, 434)          # the owl's feet on the hood's lower ledge, in the after
WINDOW = (250, 382, 176, 470)   # left, right, top of the arch's spring, bottom
MOON = (336, 228)
BROOM_FOOT = (618, 630)

HEAD = '''<svg xmlns="http://www.w3.org/2000/svg" viewBox="-100 -150 840 1420" width="840" height="1420">
<!-- %s -->
<defs>
  <filter id="hand" x="-20%%" y="-20%%" width="140%%" height="140%%"><feTurbulence baseFrequency=".03" numOctaves="2" seed="23"/><feDisplacementMap in="SourceGraphic" scale="3.5" xChannelSelector="R" yChannelSelector="G"/></filter>
%s
</defs>
<g stroke="#211d33" stroke-width="3" stroke-linejoin="round" stroke-linecap="round">
%s</g>
</svg>
'''


def piece(name, body, hidden=False, extra=''):
    return '<g id="%s" class="piece" filter="url(#hand)"%s%s>\n%s\n</g>\n' % (
        name, ' display="none"' if hidden else '', extra, body)


def soft(name, body, hidden=False):
    """A piece of light or air: no wobble, stored at one pixel a unit."""
    return '<g id="%s" class="piece" data-density="1"%s>\n%s\n</g>\n' % (
        name, ' display="none"' if hidden else '', body)


def arch(l, r, top, bottom):
    """An arched opening: straight sides from the bottom up to `top`, a round head above."""
    w = (r - l) / 2
    return 'M%g %gV%gA%g %g 0 0 1 %g %gV%gz' % (l, bottom, top, w, w * 1.05, r, top, bottom)


# ---------------------------------------------------------------- beyond the window

def sky(dawn=False):
    l, r, top, bottom = WINDOW
    out = ['<path d="M%d %dh%dv%dh%dz" fill="url(#%s)" stroke="none"/>' % (
        l - 20, 60, r - l + 40, bottom - 40, -(r - l + 40), 'skyd' if dawn else 'sky')]
    rnd = random.Random(23)
    for _ in range(26):
        x, y = rnd.uniform(l, r), rnd.uniform(90, 340)
        out.append('<circle cx="%.0f" cy="%.0f" r="%.1f" fill="#f3ecd0" stroke="none" opacity="%.2f"/>' % (
            x, y, rnd.choice([1.1, 1.5, 2]), rnd.uniform(.4, .9) * (.5 if dawn else 1)))
    out.append('<path d="M%d 150l3 8 8 3-8 3-3 8-3-8-8-3 8-3z" fill="#f3ecd0" stroke="none" opacity=".85"/>' % (l + 34))
    return ''.join(out)


def moon():
    x, y = MOON
    return ''.join([
        '<circle cx="%d" cy="%d" r="44" fill="url(#halo)" stroke="none"/>' % (x, y),
        '<path d="M%d %da20 20 0 1 0 14 -26 16 16 0 1 1 -14 26z" fill="#f3ecd0" stroke-width="2.5"/>' % (x - 10, y + 14),
    ])


def sea():
    l, r, top, bottom = WINDOW
    out = ['<path d="M%d 392h%dv%dh%dz" fill="#3d4a7c" stroke="none"/>' % (l - 20, r - l + 40, bottom - 392 + 20,
                                                                          -(r - l + 40))]
    out.append('<path d="M%d 394h%d" stroke="#c9a7b4" stroke-width="2" opacity=".7"/>' % (l - 20, r - l + 40))
    for x, y, w in [(262, 404, 40), (320, 410, 46), (284, 424, 30), (350, 432, 22), (256, 446, 26)]:
        out.append('<path d="M%d %dh%d" stroke="#8793c4" stroke-width="2.5" opacity=".75"/>' % (x, y, w))
    # the whale asleep far out on the water, a lamp on its back
    out.append('<path d="M322 394q6-16 26-16 18 0 24 16z" fill="#222a50" stroke-width="2"/>')
    out.append('<path d="M372 392q6-8 10-4-4 0-6 4z" fill="#222a50" stroke-width="2"/>')
    out.append('<circle cx="342" cy="384" r="2.2" fill="#f2d27a" stroke="none"/>')
    # the pier below, its posts and its one lamp
    out.append('<path d="M244 470l34-46h34l-22 46z" fill="#4a3c48"/>')
    out.append('<path d="M282 424v-22M306 424v-18" stroke-width="3"/>')
    out.append('<circle cx="282" cy="400" r="4" fill="#f2d27a"/>')
    out.append('<circle cx="282" cy="400" r="12" fill="#f2d27a" opacity=".25" stroke="none"/>')
    return ''.join(out)


# ---------------------------------------------------------------- the room

def planks(x0, x1, y0, y1, base, line, seed, step=34):
    out = ['<path d="M%d %dH%dV%dH%dz" fill="%s" stroke="none"/>' % (x0, y0, x1, y1, x0, base)]
    rnd = random.Random(seed)
    x = x0 + step
    while x < x1:
        out.append('<path d="M%d %dV%d" stroke="%s" stroke-width="2.5" opacity=".8"/>' % (x, y0, y1, line))
        for _ in range(2):
            ky = rnd.uniform(y0 + 20, y1 - 20)
            out.append('<ellipse cx="%.0f" cy="%.0f" rx="3" ry="6" fill="none" stroke="%s" stroke-width="1.6" '
                       'opacity=".6"/>' % (x - step / 2 + rnd.uniform(-6, 6), ky, line))
        x += step
    return ''.join(out)


def room(after=False):
    l, r, top, bottom = WINDOW
    out = []
    # the back wall: upright planks, darker towards the roof, with the window cut out of it
    out.append('<mask id="win%s"><rect x="-100" y="-150" width="840" height="1420" fill="#fff"/>'
               '<path d="%s" fill="#000"/></mask>' % ('a' if after else '', arch(l, r, top, bottom)))
    out.append('<g mask="url(#win%s)">' % ('a' if after else ''))
    out.append(planks(-100, 740, -150, FLOOR, '#34406a', '#262f52', 5))
    out.append('<path d="M-100-150h840v420h-840z" fill="url(#roofdark)" stroke="none"/>')
    # the moonlight from the window, lying on the wall below it
    out.append('<path d="M%d %dl-40 %dh%dl40 %dz" fill="#9fa9d6" opacity=".10" stroke="none"/>' % (
        l, bottom, PLATFORM - bottom, r - l + 80, -(PLATFORM - bottom)))
    out.append('</g>')
    # the window's frame and its six panes
    out.append('<path d="%s" fill="none" stroke="#6b4d3a" stroke-width="14"/>' % arch(l, r, top, bottom))
    out.append('<path d="%s" fill="none"/>' % arch(l - 8, r + 8, top, bottom + 6))
    out.append('<path d="%s" fill="none" stroke-width="2"/>' % arch(l + 7, r - 7, top, bottom - 6))
    mid = (l + r) / 2
    out.append('<path d="M%g %dV%dM%d %dH%dM%d %dH%d" stroke="#6b4d3a" stroke-width="9"/>' % (
        mid, 106, bottom, l, 280, r, l, 380, r))
    out.append('<path d="M%g %dV%dM%d %dH%dM%d %dH%d" stroke-width="2" opacity=".7"/>' % (
        mid, 106, bottom, l, 280, r, l, 380, r))
    out.append('<path d="M%d %dh%dv14h%dz" fill="#7c5a44"/>' % (l - 16, bottom, r - l + 32, -(r - l + 32)))
    # the roof's beams: a tie beam and two rafters rising to the ridge
    out.append('<path d="M-100 64h840v26h-840z" fill="#2a2440"/><path d="M-100 64h840" stroke="#4c4266" '
               'stroke-width="3"/>')
    out.append('<path d="M-100 -40L320-150h40L-100 0z" fill="#2a2440"/><path d="M740 -40L320-150h-40L740 0z" '
               'fill="#2a2440"/>')
    for x in [40, 600]:
        out.append('<circle cx="%d" cy="77" r="5" fill="#4c4266"/>' % x)
    # the great gear of the tower's works, still, on the right
    out.append(gear(700, 190, 92, 16, '#5a5270', '#3f3a58'))
    out.append(gear(620, 120, 40, 10, '#6b6282', '#4a4466'))
    # the landing's floor and the platform, in boards
    out.append('<path d="M-100 %dh840v%dh-840z" fill="#3b2c34" stroke="none"/>' % (FLOOR - 10, 1280 - FLOOR))
    for i, y in enumerate([FLOOR - 10, 840, 900, 980, 1080, 1200]):
        out.append('<path d="M-100 %dH740" stroke="#2a1f28" stroke-width="%g"/>' % (y, 3 if i == 0 else 2.5))
    for x in range(-60, 760, 110):
        out.append('<path d="M%d %dl%d %d" stroke="#2a1f28" stroke-width="2" opacity=".6"/>' % (
            x, FLOOR - 10, (x - 320) * 0.5, 480))
    # the platform: its top boards and its panelled front
    out.append('<path d="M%d %dH740V%dH%dz" fill="#5e4636"/>' % (PLAT_X, PLATFORM, FLOOR, PLAT_X))
    out.append('<path d="M%d %dH740v10H%dz" fill="#8a6a4e"/>' % (PLAT_X - 4, PLATFORM - 6, PLAT_X - 4))
    for x0 in [420, 560]:
        out.append('<rect x="%d" y="%d" width="120" height="120" rx="6" fill="#54402f" stroke-width="2.5"/>' % (
            x0, PLATFORM + 24))
        out.append('<path d="M%d %dh110" stroke="#735843" stroke-width="3"/>' % (x0 + 5, PLATFORM + 30))
    # a mouse hole in the panel, dark
    out.append('<path d="M676 %dv-18a12 12 0 0 1 24 0v18z" fill="#211d33"/>' % FLOOR)
    out.append(stairs())
    out.append(pillar())
    # the contact shadows along the skirting
    out.append('<path d="M-100 %dh%dv10h%dz" fill="#211d33" opacity=".35" stroke="none"/>' % (
        FLOOR - 10, STEP_X0 + 100, -(STEP_X0 + 100)))
    out.append('<path d="M%d %dH740v8H%dz" fill="#211d33" opacity=".35" stroke="none"/>' % (
        PLAT_X, PLATFORM + 4, PLAT_X))
    # the nail for the winding key, left of the clock
    out.append('<circle cx="420" cy="452" r="3.5" fill="#c9c2b0" stroke-width="2"/>')
    # the hatch in the landing's floor, open, where the tower's own stair comes up from below
    out.append('<path d="M-30 884l20-34h190l20 34z" fill="#17131f"/>')
    out.append('<path d="M-30 884l20-34h190l20 34z" fill="none" stroke-width="3"/>')
    for k in range(3):
        out.append('<path d="M%d %dh%d" stroke="#4e382a" stroke-width="6"/>' % (4 + k * 6, 862 + k * 8, 160 - k * 12))
    # its lid, laid open flat on the boards beside it, with its iron ring
    out.append('<path d="M214 884l-14-34h176l22 34z" fill="#6b4d3a"/>')
    out.append('<path d="M240 858h130M246 874h140" stroke="#4e382a" stroke-width="3"/>')
    out.append('<ellipse cx="300" cy="866" rx="10" ry="5" fill="none" stroke="#b98a4a" stroke-width="3"/>')
    # a crate in the corner of the landing
    out.append('<path d="M-90 %dv-70h96v70z" fill="#7a5a3f"/><path d="M-90 %dh96M-90 %dl96 -70" stroke-width="2.5"/>'
               % (FLOOR, FLOOR - 36, FLOOR))
    out.append('<path d="M-90 %dh96" stroke="#a07a55" stroke-width="3"/>' % (FLOOR - 68))
    return ''.join(out)


def gear(x, y, r, teeth, fill, shade):
    pts = []
    for i in range(teeth * 2):
        a0 = math.pi * i / teeth
        rr = r if i % 2 == 0 else r * 0.84
        for da in (-0.16, 0.16):
            a = a0 + da * math.pi / teeth * 2
            pts.append('%.1f %.1f' % (x + rr * math.cos(a), y + rr * math.sin(a)))
    body = '<path d="M%sz" fill="%s"/>' % ('L'.join(pts), fill)
    body += '<circle cx="%d" cy="%d" r="%g" fill="%s"/>' % (x, y, r * 0.62, shade)
    for i in range(5):
        a = 2 * math.pi * i / 5 + 0.3
        body += '<path d="M%g %gL%.1f %.1f" stroke="%s" stroke-width="%g"/>' % (
            x, y, x + r * 0.62 * math.cos(a), y + r * 0.62 * math.sin(a), fill, r * 0.12)
    body += '<circle cx="%d" cy="%d" r="%g" fill="%s"/>' % (x, y, r * 0.16, fill)
    return body


def stairs():
    out = []
    # the stair's solid side, then each tread with its nosing and riser, counted from the bottom
    pts = ['M%d %d' % (STEP_X0, FLOOR)]
    for k in range(1, 8):
        x = STEP_X0 + STEP_W * (k - 1)
        pts.append('V%dH%d' % (FLOOR - STEP_H * k, x + STEP_W))
    pts.append('V%dz' % FLOOR)
    out.append('<path d="%s" fill="#5e4636"/>' % ''.join(pts))
    for k in range(1, 8):
        x = STEP_X0 + STEP_W * (k - 1)
        y = FLOOR - STEP_H * k
        out.append('<path d="M%d %dh%dv7h%dz" fill="#a4805c" stroke-width="2.5"/>' % (x - 3, y, PLAT_X - x + 3,
                                                                                     -(PLAT_X - x + 3)))
        out.append('<path d="M%d %dV%d" stroke-width="2.5"/>' % (x, y + 7, y + STEP_H))
        out.append('<path d="M%d %dh%d" stroke="#c8a47a" stroke-width="2"/>' % (x, y + 2, 14))
    # the threshold where the stair ends and the platform begins
    out.append('<path d="M%d %dv%d" stroke="#2a1f28" stroke-width="3"/>' % (PLAT_X, PLATFORM, 8))
    return ''.join(out)


def pillar():
    x0, x1 = 210, 246
    out = ['<path d="M%d -150H%dV%dH%dz" fill="#6b4d3a"/>' % (x0, x1, FLOOR, x0)]
    out.append('<path d="M%d -150V%d" stroke="#8a684f" stroke-width="5"/>' % (x0 + 7, FLOOR - 4))
    out.append('<path d="M%d -150V%d" stroke="#4e382a" stroke-width="6"/>' % (x1 - 6, FLOOR - 4))
    for y in [40, 300, 470]:
        out.append('<path d="M%d %dq10 6 20 0" fill="none" stroke="#4e382a" stroke-width="2"/>' % (x0 + 8, y))
    # seven scratches, level, each at the height of one step's nosing, so the eye runs straight across
    for k in range(1, 8):
        y = FLOOR - STEP_H * k + 3.5
        out.append('<path d="M%d %gH%d" stroke="#2a1f28" stroke-width="6.5"/>' % (x0 + 5, y + 1, x1 - 4))
        out.append('<path d="M%d %gH%d" stroke="#f3e2b8" stroke-width="3.5"/>' % (x0 + 6, y, x1 - 5))
    return ''.join(out)


def timetable():
    """The ferry's timetable board on the left wall: the whale, and its one sailing at five."""
    x, y, w, h = 4, 178, 140, 160
    out = ['<rect x="%d" y="%d" width="%d" height="%d" rx="6" fill="#6e4f3a"/>' % (x, y, w, h)]
    out.append('<rect x="%d" y="%d" width="%d" height="%d" rx="3" fill="#e9dcc0" stroke-width="2.5"/>' % (
        x + 10, y + 12, w - 20, h - 24))
    out.append('<path d="M%d %dl6 -14M%d %dl-6 -14" stroke-width="2.5"/>' % (x + 40, y, x + w - 40, y))
    out.append('<circle cx="%d" cy="%d" r="4" fill="#b98a4a" stroke-width="2"/>' % (x + w / 2, y - 14))
    # the whale's emblem and its name
    out.append('<path d="M%d %dq4-13 20-13 14 0 20 13z" fill="#4b6a9a" stroke-width="2"/>' % (x + 20, y + 44))
    out.append('<path d="M%d %dq5-6 8-2-3 0-5 2z" fill="#4b6a9a" stroke-width="1.8"/>' % (x + 60, y + 43))
    out.append('<text x="%d" y="%d" %s font-size="17" fill="#3a2e2a" stroke="none">くじら</text>' % (
        x + 64, y + 44, FONT))
    out.append('<path d="M%d %dh%d" stroke="#a8463f" stroke-width="2.5"/>' % (x + 18, y + 56, w - 36))
    out.append('<text x="%d" y="%d" %s font-size="19" fill="#3a2e2a" stroke="none">出ぱつ</text>' % (
        x + 22, y + 86, FONT))
    out.append('<text x="%d" y="%d" %s font-size="34" fill="#a8463f" stroke="none">5:00</text>' % (
        x + 34, y + 128, FONT))
    return ''.join(out)


def calendar():
    """A calendar still at the same day: nobody has torn a leaf off it."""
    x, y, w, h = 26, 372, 92, 104
    out = ['<path d="M%d %dh%dv%dh%dz" fill="#d8ccb2" transform="rotate(-3 %d %d)"/>' % (
        x + 4, y + 6, w, h, -w, x, y)]
    out.append('<rect x="%d" y="%d" width="%d" height="%d" fill="#f3e9d2"/>' % (x, y, w, h))
    out.append('<rect x="%d" y="%d" width="%d" height="22" fill="#a8463f"/>' % (x, y, w))
    out.append('<text x="%d" y="%d" %s font-size="15" fill="#f3e9d2" stroke="none" text-anchor="middle">'
               '十月</text>' % (x + w / 2, y + 17, FONT))
    out.append('<text x="%d" y="%d" %s font-size="46" fill="#3a2e2a" stroke="none" text-anchor="middle">'
               '12</text>' % (x + w / 2, y + 78, FONT))
    out.append('<path d="M%d %dh%d" stroke-width="1.5" opacity=".5"/>' % (x + 12, y + 92, w - 24))
    out.append('<circle cx="%d" cy="%d" r="3.5" fill="#c9c2b0" stroke-width="2"/>' % (x + w / 2, y - 4))
    return ''.join(out)


def oilcan():
    x, y = 668, PLATFORM
    return ('<path d="M%d %dv-26q0-10 14-10h8q14 0 14 10v26z" fill="#a8463f"/>'
            '<path d="M%d %dl30 -26" stroke-width="5"/><path d="M%d %dl30 -26" stroke="#b98a4a" stroke-width="2.5"/>'
            '<path d="M%d %dq-10-6 0-14" fill="none" stroke-width="3"/>'
            '<ellipse cx="%d" cy="%d" rx="22" ry="4" fill="#211d33" opacity=".35" stroke="none"/>') % (
        x - 18, y, x + 18, y - 18, x + 18, y - 18, x - 18, y - 22, x, y + 1)


# ---------------------------------------------------------------- the clock

def clock_case():
    x0, x1 = CX - 80, CX + 80
    out = []
    out.append('<ellipse cx="%d" cy="%d" rx="96" ry="8" fill="#211d33" opacity=".45" stroke="none"/>' % (CX, PLATFORM))
    # the plinth and the trunk
    out.append('<path d="M%d %dv-34h160v34z" fill="#7a4636"/>' % (x0, PLATFORM))
    out.append('<path d="M%d %dh146" stroke="#9a5e48" stroke-width="4"/>' % (x0 + 7, PLATFORM - 28))
    out.append('<path d="M%d %dV%dh128V%dz" fill="#6e3d30"/>' % (CX - 64, PLATFORM - 34, 440, PLATFORM - 34))
    out.append('<path d="M%d %dV%d" stroke="#4f2a22" stroke-width="8"/>' % (CX + 56, 446, PLATFORM - 38))
    # the trunk's inside, dark, behind the glass door
    out.append('<rect x="%d" y="454" width="92" height="130" rx="4" fill="#2b1f2a"/>' % (CX - 46))
    # the two weights on their chains, drawn up near the top: the clock is wound
    for wx in [CX - 30, CX + 30]:
        out.append('<path d="M%d 454v14" stroke="#c9c2b0" stroke-width="2.5" stroke-dasharray="3 2"/>' % wx)
        out.append('<rect x="%d" y="468" width="18" height="46" rx="4" fill="#b98a4a" stroke-width="2.5"/>' % (
            wx - 9))
        out.append('<path d="M%d 472v36" stroke="#e2c27e" stroke-width="3"/>' % (wx - 4))
    return ''.join(out)


def clock_front():
    """The glass door's frame and the hood with the dial, over the pendulum."""
    out = []
    x0, x1 = CX - 80, CX + 80
    out.append('<rect x="%d" y="450" width="100" height="138" rx="6" fill="none" stroke="#9a5e48" '
               'stroke-width="7"/>' % (CX - 50))
    out.append('<rect x="%d" y="450" width="100" height="138" rx="6" fill="none" stroke-width="2"/>' % (CX - 50))
    out.append('<path d="M%d 462l22 -8M%d 474l40 -16" stroke="#c9d2ee" stroke-width="3" opacity=".35"/>' % (
        CX - 40, CX - 40))
    out.append('<circle cx="%d" cy="520" r="3.5" fill="#e2c27e" stroke-width="2"/>' % (CX + 42))
    # the hood: a cornice, the dial in its square, the ledge under it
    out.append('<path d="M%d 440v-8h%dv8z" fill="#8a5040"/>' % (x0 - 6, 172))
    out.append('<path d="M%d 432V%dh160V432z" fill="#7a4636"/>' % (x0, PERCH[1] + 14))
    out.append('<path d="M%d %dh172l-8 -14h-156z" fill="#8a5040"/>' % (x0 - 6, PERCH[1] + 14))
    out.append('<path d="M%d %dh140" stroke="#a86a50" stroke-width="4"/>' % (x0 + 10, PERCH[1] + 22))
    out.append('<path d="M%d 436V%d" stroke="#4f2a22" stroke-width="7"/>' % (x1 - 8, PERCH[1] + 20))
    for dx in (-62, 62):
        out.append('<path d="M%d 420c6-30 6-60 0-90" fill="none" stroke="#a86a50" stroke-width="3"/>' % (CX + dx))
    out.append(dial())
    return ''.join(out)


WIND = (18, 13)              # the winding holes, left and right of the dial's middle, below it


def hand(x, y, deg, pts):
    """A clock hand as one outline, drawn pointing at twelve and turned to `deg`."""
    return '<path d="M%s z" fill="#211d33" stroke-width="1.5" transform="translate(%d %d) rotate(%g)"/>' % (
        'L'.join('%g %g' % p for p in pts), x, y, deg)


def dial():
    """The dial: the minute track inside, each hour's numeral just outside its long tick, so the
    hands reach the track and pass under no numeral; stopped a minute before five."""
    x, y = DIAL
    out = ['<circle cx="%d" cy="%d" r="58" fill="#b98a4a"/>' % (x, y)]
    out.append('<circle cx="%d" cy="%d" r="50" fill="#f3e9d2" stroke-width="2.5"/>' % (x, y))
    out.append('<circle cx="%d" cy="%d" r="32" fill="none" stroke-width="1.2"/>' % (x, y))
    for i in range(60):
        a = math.radians(i * 6)
        r0 = 27 if i % 5 == 0 else 29.5
        out.append('<path d="M%.1f %.1fL%.1f %.1f" stroke-width="%g"/>' % (
            x + r0 * math.sin(a), y - r0 * math.cos(a), x + 32 * math.sin(a), y - 32 * math.cos(a),
            2.6 if i % 5 == 0 else 1))
    for n in range(1, 13):
        a = math.radians(n * 30)
        out.append('<text x="%.1f" y="%.1f" %s font-size="13" fill="#3a2e2a" stroke="none" text-anchor="middle">'
                   '%d</text>' % (x + 41 * math.sin(a), y - 41 * math.cos(a) + 4.6, FONT, n))
    # the winding holes, each in its brass ring
    for s in (-1, 1):
        out.append('<circle cx="%d" cy="%d" r="4" fill="#b98a4a" stroke-width="1.6"/>' % (x + s * WIND[0], y + WIND[1]))
        out.append('<circle cx="%d" cy="%d" r="1.8" fill="#211d33" stroke="none"/>' % (x + s * WIND[0], y + WIND[1]))
    # the hands, stopped at a minute to five: the hour hand with its arrowhead all but on five,
    # the minute hand a tick short of twelve
    out.append(hand(x, y, (4 + 59 / 60) * 30, [(-2.6, 5), (-2.6, -13), (-5.5, -13), (0, -24), (5.5, -13),
                                                (2.6, -13), (2.6, 5)]))
    out.append(hand(x, y, 354, [(-1.8, 7), (-1.8, -29), (0, -34), (1.8, -29), (1.8, 7)]))
    out.append('<circle cx="%d" cy="%d" r="4.5" fill="#b98a4a" stroke-width="2"/>' % (x, y))
    return ''.join(out)


def pendulum():
    px, py = PIVOT
    bx, by = BOB
    return ('<path d="M%d %dV%d" stroke-width="7"/><path d="M%d %dV%d" stroke="#b98a4a" stroke-width="3.5"/>'
            '<circle cx="%d" cy="%d" r="21" fill="#b98a4a"/><circle cx="%d" cy="%d" r="13" fill="#d7b06a" '
            'stroke="none"/><path d="M%d %dq6-6 12-4" fill="none" stroke="#f3e2b0" stroke-width="3"/>') % (
        px, py, by - 20, px, py, by - 20, bx, by, bx - 3, by - 3, bx - 12, by - 6)


TIN, TIN_D, TIN_L = '#c9cfdb', '#6e7790', '#eef1f6'


def tail_plate(x, y, rot):
    """One of the owl's tail feathers, cut from tin: a narrow quill end at the top,
    a rounded tip at the bottom, a shaft down the middle and the vane's lines."""
    barbs = ''.join('M0 %gl-6 5M0 %gl6 5' % (yy, yy) for yy in (-20, -12, -4, 4))
    return ('<g transform="translate(%g %g) rotate(%g)">'
            '<path d="M-3 -30C-9 -16-11 0-9 8Q0 20 9 8C11 0 9 -16 3 -30z" fill="%s"/>'
            '<path d="M0 -28V13" stroke="%s" stroke-width="2"/>'
            '<path d="%s" fill="none" stroke="%s" stroke-width="1.5"/>'
            '<path d="M-5 -14q-2 12 0 20" fill="none" stroke="%s" stroke-width="2"/>'
            '<circle cx="0" cy="-26" r="2.2" fill="%s" stroke-width="1.2"/></g>') % (
        x, y, rot, TIN, TIN_D, barbs, TIN_D, TIN_L, '#c39a52')


def wedge():
    """The owl's missing tail feather, pushed in slantwise between the bob and the
    side of the case, so the pendulum cannot swing."""
    bx, by = BOB
    fx, fy = bx + 36, by - 8
    return '<g transform="translate(%g %g) scale(1.45) translate(%g %g)">%s</g>' % (
        fx, fy, -fx, -fy, tail_plate(fx, fy, 34))


def key(x, y, rot=0):
    return ('<g transform="translate(%g %g) rotate(%g)"><path d="M0 0v34" stroke-width="7"/>'
            '<path d="M0 0v34" stroke="#c9a35e" stroke-width="3.5"/><path d="M-1 30h9v6h-9" fill="#c9a35e" stroke-width="2"/>'
            '<path d="M-10 -4q0-14 10-14t10 14q0 6-10 6t-10-6z" fill="#c9a35e"/><circle cx="0" cy="-6" r="4" '
            'fill="#34406a" stroke-width="2"/></g>') % (x, y, rot)


def key_wind():
    """The key in the left winding hole, its bow held out to the owl's beak."""
    hx, hy = DIAL[0] - WIND[0], DIAL[1] + WIND[1]
    return ('<path d="M%d %dL%d %d" stroke-width="7"/><path d="M%d %dL%d %d" stroke="#c9a35e" stroke-width="3.5"/>'
            '<ellipse cx="%d" cy="%d" rx="11" ry="8" fill="#c9a35e" transform="rotate(-20 %d %d)"/>'
            '<circle cx="%d" cy="%d" r="3" fill="#34406a" stroke-width="1.5"/>') % (
        hx, hy, hx + 6, hy - 22, hx, hy, hx + 6, hy - 22, hx + 8, hy - 30, hx + 8, hy - 30, hx + 8, hy - 30)


def broom():
    fx, fy = BROOM_FOOT
    return ('<path d="M%d %dL%d %d" stroke-width="8"/><path d="M%d %dL%d %d" stroke="#b08a5a" stroke-width="4.5"/>'
            '<path d="M%d %dl-14 44h34l-2-44z" fill="#c7a463"/><path d="M%d %dl-8 40M%d %dl-2 40M%d %dl4 40" '
            'stroke="#8a6a3a" stroke-width="2"/><path d="M%d %dh22" stroke="#a8463f" stroke-width="5"/>') % (
        fx - 14, fy - 186, fx - 2, fy - 40, fx - 14, fy - 186, fx - 2, fy - 40,
        fx - 8, fy - 44, fx - 2, fy - 40, fx + 4, fy - 40, fx + 10, fy - 40, fx - 10, fy - 38)


# ---------------------------------------------------------------- the owl

BRASS, BRASS_D, BRASS_L = '#c39a52', '#8f6a34', '#e2c27e'


def owl_body(x, y, side=False):
    """The owl's body with its folded wings, its chest patch and its tail of five tin feathers, one missing."""
    out = []
    # tail: five tin feathers fanned over the cornice; the middle one is gone
    for i, dx in enumerate([-28, -14, 0, 14, 28]):
        if i == 2:
            # the empty socket of the missing feather, with its broken pin
            out.append('<rect x="%g" y="%g" width="9" height="14" rx="2" fill="#211d33" stroke-width="2"/>' % (
                x + dx - 4.5, y - 4))
            out.append('<path d="M%g %gl3 5" stroke="%s" stroke-width="2.5"/>' % (x + dx - 1, y + 1, TIN_L))
            continue
        out.append(tail_plate(x + dx, y + 10, -dx * 1.5))
    out.append('<ellipse cx="%g" cy="%g" rx="38" ry="44" fill="%s"/>' % (x, y - 46, BRASS))
    out.append('<path d="M%g %gq14 26 0 58 -14-26 0-58z" fill="none" stroke="none"/>' % (x, y - 80))
    # the chest, in rows of little plates, and the patch
    out.append('<ellipse cx="%g" cy="%g" rx="24" ry="30" fill="%s" stroke-width="2.5"/>' % (x, y - 40, '#e8d3a0'))
    for row, yy in enumerate([-58, -46, -34, -22]):
        for dx in ([-8, 8] if row % 2 == 0 else [-14, 0, 14]):
            out.append('<path d="M%g %gq5 6 10 0" fill="none" stroke="%s" stroke-width="1.8"/>' % (
                x + dx - 5, y + yy, BRASS_D))
    out.append('<g transform="translate(%g %g) rotate(-10) scale(.9)">%s</g>' % (x + 10, y - 30, PATCH))
    # the folded wings
    for s in (-1, 1):
        out.append('<path d="M%g %gq%g 10 %g 50q%g 6 %g 0q%g -30 %g -56z" fill="%s"/>' % (
            x + s * 30, y - 72, s * 14, s * 8, -s * 10, -s * 16, s * 2, s * 6, BRASS_D if s > 0 else '#b08645'))
        for k in range(3):
            out.append('<path d="M%g %gq%g 4 %g 12" fill="none" stroke="%s" stroke-width="1.8"/>' % (
                x + s * (34 + k * 2), y - 60 + k * 12, s * 4, s * 2, '#6f5028'))
    # the feet gripping the cornice
    for dx in (-12, 12):
        out.append('<path d="M%g %gl-5 6M%g %gv7M%g %gl5 6" stroke="#6f5028" stroke-width="4"/>' % (
            x + dx, y - 4, x + dx, y - 4, x + dx, y - 4))
    # the highlight down the left of the body
    out.append('<path d="M%g %gq-10 18-4 40" fill="none" stroke="%s" stroke-width="4"/>' % (x - 30, y - 70, BRASS_L))
    return ''.join(out)


def owl_head(x, y):
    """The head, with its ear tufts and the rims of its eyes; eyes and beak are pieces of their own."""
    hx, hy = x, y - 100
    out = []
    for s in (-1, 1):
        out.append('<path d="M%g %gl%g -26 %g 18z" fill="%s"/>' % (hx + s * 22, hy - 22, s * 14, -s * 2, BRASS_D))
    out.append('<path d="M%g %gq0-34 40-34t40 34q0 30-40 32t-40-32z" fill="%s"/>' % (hx - 40, hy, BRASS))
    out.append('<path d="M%g %gq0-22 22-28" fill="none" stroke="%s" stroke-width="4"/>' % (hx - 32, hy - 4, BRASS_L))
    # rivets round the face
    for dx, dy in [(-30, 16), (30, 16), (0, -28)]:
        out.append('<circle cx="%g" cy="%g" r="2.2" fill="%s" stroke="none"/>' % (hx + dx, hy + dy, BRASS_D))
    # the eye rims, like little clock bezels
    for s in (-1, 1):
        out.append('<circle cx="%g" cy="%g" r="17" fill="#f3e9d2" stroke-width="3"/>' % (hx + s * 18, hy))
        out.append('<circle cx="%g" cy="%g" r="17" fill="none" stroke="%s" stroke-width="3" '
                   'stroke-dasharray="2 5" opacity=".8"/>' % (hx + s * 18, hy, BRASS_D))
    return ''.join(out)


def owl_eyes(x, y, look=(0, 0), shut=False, wide=False):
    hx, hy = x, y - 100
    out = []
    for s in (-1, 1):
        ex, ey = hx + s * 18, hy
        if shut:
            out.append('<path d="M%g %gq10 7 20 0" fill="none" stroke-width="3.5"/>' % (ex - 10, ey))
            continue
        r = 10 if wide else 9
        out.append('<circle cx="%g" cy="%g" r="%g" fill="#e6b13c" stroke-width="2"/>' % (ex + look[0], ey + look[1], r))
        out.append('<circle cx="%g" cy="%g" r="%g" fill="#211d33" stroke="none"/>' % (
            ex + look[0] * 1.3, ey + look[1] * 1.3, 5 if wide else 5.5))
        out.append('<circle cx="%g" cy="%g" r="2" fill="#fff" stroke="none"/>' % (ex + look[0] - 3, ey + look[1] - 3))
    return ''.join(out)


def owl_beak(x, y, open_=False):
    hx, hy = x, y - 100
    if open_:
        return ('<path d="M%g %gl7 9h-14z" fill="#a8463f" stroke-width="2.5"/>'
                '<path d="M%g %gl10 -1-10 9-10-9z" fill="#e0a24a" stroke-width="2.5"/>') % (
            hx, hy + 16, hx, hy + 12)
    return '<path d="M%g %gl9 2-9 12-9-12z" fill="#e0a24a" stroke-width="2.5"/>' % (hx, hy + 10)


def owl_side_body(x, y):
    """The second pose: on the hood's lower ledge, turned to the dial, one wing out for balance."""
    out = []
    for i, dx in enumerate([-14, -6, 2, 10]):
        out.append(tail_plate(x - 24 + dx, y + 8, 30 + i * 6))
    out.append('<ellipse cx="%g" cy="%g" rx="32" ry="42" fill="%s" transform="rotate(12 %g %g)"/>' % (
        x, y - 44, BRASS, x, y - 44))
    out.append('<ellipse cx="%g" cy="%g" rx="18" ry="28" fill="#e8d3a0" stroke-width="2.5" transform="rotate(12 %g %g)"/>'
               % (x + 12, y - 40, x + 12, y - 40))
    out.append('<g transform="translate(%g %g) rotate(4) scale(.8)">%s</g>' % (x + 16, y - 32, PATCH))
    # the far wing folded, the near wing spread behind, up and out
    out.append('<path d="M%g %gq-40-30-58-8 10 4 14 10-10 2-12 10 12 0 18 6 22-6 38-18z" fill="%s"/>' % (
        x - 20, y - 70, BRASS_D))
    for k in range(3):
        out.append('<path d="M%g %gl%g %g" stroke="#6f5028" stroke-width="1.8"/>' % (
            x - 30 - k * 8, y - 72 + k * 4, -10, 8))
    out.append('<path d="M%g %gq12 16 6 44" fill="none" stroke="#6f5028" stroke-width="3"/>' % (x + 24, y - 66))
    for dx in (-8, 10):
        out.append('<path d="M%g %gl-5 6M%g %gv7M%g %gl5 6" stroke="#6f5028" stroke-width="4"/>' % (
            x + dx, y - 4, x + dx, y - 4, x + dx, y - 4))
    return ''.join(out)


def owl_side_head(x, y):
    hx, hy = x + 14, y - 96
    out = []
    out.append('<path d="M%g %gl-4 -26 18 14z" fill="%s"/>' % (hx - 12, hy - 24, BRASS_D))
    out.append('<path d="M%g %gl10 -26 8 22z" fill="%s"/>' % (hx + 16, hy - 24, BRASS_D))
    out.append('<path d="M%g %gq0-32 36-32t36 32q0 28-36 30t-36-30z" fill="%s"/>' % (hx - 36, hy, BRASS))
    for dx, r in [(-6, 15), (22, 13)]:
        out.append('<circle cx="%g" cy="%g" r="%g" fill="#f3e9d2" stroke-width="3"/>' % (hx + dx, hy, r))
        out.append('<circle cx="%g" cy="%g" r="%g" fill="#e6b13c" stroke-width="2"/>' % (hx + dx + 4, hy + 3, r - 6))
        out.append('<circle cx="%g" cy="%g" r="4.5" fill="#211d33" stroke="none"/>' % (hx + dx + 5, hy + 4))
    out.append('<path d="M%g %gl14 6-12 8z" fill="#e0a24a" stroke-width="2.5"/>' % (hx + 28, hy + 10))
    return ''.join(out)


# ---------------------------------------------------------------- the files

DEFS_TOWER = '''
  <linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#1a1c40"/><stop offset=".55" stop-color="#39406e"/>
    <stop offset=".85" stop-color="#7a6a98"/><stop offset="1" stop-color="#c79aa8"/>
  </linearGradient>
  <linearGradient id="skyd" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#2d3466"/><stop offset=".5" stop-color="#6a6498"/>
    <stop offset=".85" stop-color="#d7a2a6"/><stop offset="1" stop-color="#f2c6a8"/>
  </linearGradient>
  <linearGradient id="roofdark" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#151530" stop-opacity=".85"/><stop offset="1" stop-color="#151530" stop-opacity="0"/>
  </linearGradient>
  <radialGradient id="halo"><stop offset="0" stop-color="#f3ecd0" stop-opacity=".5"/>
    <stop offset="1" stop-color="#f3ecd0" stop-opacity="0"/></radialGradient>
  <radialGradient id="warm"><stop offset="0" stop-color="#ffcf7a" stop-opacity=".42"/>
    <stop offset=".5" stop-color="#ffb85a" stop-opacity=".16"/><stop offset="1" stop-color="#ffb85a" stop-opacity="0"/>
  </radialGradient>
  <radialGradient id="moonlight"><stop offset="0" stop-color="#b9c2f0" stop-opacity=".22"/>
    <stop offset="1" stop-color="#b9c2f0" stop-opacity="0"/></radialGradient>
  <radialGradient id="dawnlight"><stop offset="0" stop-color="#f6c39e" stop-opacity=".5"/>
    <stop offset="1" stop-color="#f6c39e" stop-opacity="0"/></radialGradient>'''


def tower():
    l, r, top, bottom = WINDOW
    body = ''.join([
        soft('owl_sky', sky()),
        soft('owl_sky_dawn', sky(dawn=True), hidden=True),
        piece('owl_moon', moon()),
        piece('owl_sea', sea()),
        piece('owl_room', room()),
        piece('owl_timetable', timetable()),
        piece('owl_calendar', calendar()),
        piece('owl_oilcan', oilcan()),
        piece('owl_clock_case', clock_case()),
        piece('owl_wedge', wedge()),
        piece('owl_pendulum', pendulum()),
        piece('owl_clock_front', clock_front()),
        piece('owl_key', key(420, 456)),
        piece('owl_key_wind', key_wind(), hidden=True),
        piece('owl_broom', broom()),
        soft('owl_glow', '<circle cx="90" cy="600" r="280" fill="url(#warm)" stroke="none"/>'
             '<ellipse cx="%d" cy="%d" rx="170" ry="120" fill="url(#moonlight)" stroke="none"/>' % (
                 (l + r) / 2, 560) + motes()),
        soft('owl_dawn_light', '<path d="%s" fill="#f6c39e" opacity=".35" stroke="none"/>'
             '<path d="M%d %dl-60 %dh%dl60 %dz" fill="url(#dawnlight)" stroke="none"/>'
             '<circle cx="%d" cy="%d" r="120" fill="url(#dawnlight)" stroke="none"/>' % (
                 arch(l, r, top, bottom), l, bottom, PLATFORM - bottom, r - l + 120, -(PLATFORM - bottom),
                 DIAL[0], DIAL[1]), hidden=True),
        piece('owl_thud', '<path d="M%d %dl-10 -10M%d %dl-14 0M%d %dl-10 10M%d %dl10 -10M%d %dl14 0" '
              'stroke="#f3e9d2" stroke-width="3"/>' % (
                  BOB[0] - 28, BOB[1] - 6, BOB[0] - 30, BOB[1] + 4, BOB[0] - 28, BOB[1] + 14,
                  BOB[0] + 28, BOB[1] - 6, BOB[0] + 30, BOB[1] + 4), hidden=True),
        piece('owl_stamp', '<path d="M%d %dl-14 -4M%d %dl-12 8M%d %dl14 -4M%d %dl12 8" stroke="#f3e9d2" '
              'stroke-width="3"/>' % (PERCH[0] - 30, PERCH[1] + 2, PERCH[0] - 30, PERCH[1] + 10,
                                      PERCH[0] + 30, PERCH[1] + 2, PERCH[0] + 30, PERCH[1] + 10), hidden=True),
        piece('owl_start', '<path d="M%d %dl-6 -16M%d %dv-18M%d %dl6 -16" stroke="#f3e9d2" stroke-width="3.5"/>' % (
            PERCH[0] - 26, PERCH[1] - 150, PERCH[0], PERCH[1] - 156, PERCH[0] + 26, PERCH[1] - 150), hidden=True),
        piece('owl_near', near()),
    ])
    return HEAD % ('Stage 23: the clock room at the top of the harbour tower, before dawn.', DEFS_TOWER, body)


def motes():
    rnd = random.Random(230)
    out = []
    for _ in range(16):
        x, y = rnd.uniform(10, 200), rnd.uniform(470, 760)
        out.append('<circle cx="%.0f" cy="%.0f" r="%.1f" fill="#ffe2a0" opacity="%.2f" stroke="none"/>' % (
            x, y, rnd.choice([1.4, 1.8, 2.4]), rnd.uniform(.35, .8)))
    return ''.join(out)


def cobweb():
    """A web in the corner where the tie beam meets the pillar."""
    x, y = 246, 90
    out = []
    for a in [0, 22, 45, 68, 90]:
        r = math.radians(a)
        out.append('<path d="M%d %dL%.1f %.1f" stroke="#c9cbe0" stroke-width="1.3" opacity=".7"/>' % (
            x, y, x + 70 * math.cos(r), y + 70 * math.sin(r)))
    for d in [22, 40, 58]:
        pts = ['%.1f %.1f' % (x + d * math.cos(math.radians(a)), y + d * math.sin(math.radians(a)))
               for a in [0, 22, 45, 68, 90]]
        out.append('<path d="M%s" fill="none" stroke="#c9cbe0" stroke-width="1.2" opacity=".6"/>' % 'Q'.join(
            [pts[0], pts[1] + ' ' + pts[2], pts[3] + ' ' + pts[4]]))
    return ''.join(out)


def near():
    """The bell rope hanging in front on the right, and the dark rafter end at the top left."""
    return (cobweb() + '<path d="M716 -150V700" stroke-width="9"/><path d="M716 -150V700" stroke="#a0805a" stroke-width="5"/>'
            '<path d="M712 -150V700" stroke="#c8a87a" stroke-width="1.5" stroke-dasharray="6 8"/>'
            '<path d="M706 700h20l-4 40h-12z" fill="#a8463f"/>'
            '<path d="M-100 -150h210l-210 230z" fill="#1d1a30"/>')


def owl_file():
    x, y = PERCH
    sx, sy = LEDGE
    body = ''.join([
        piece('owl_owl_body', owl_body(x, y)),
        piece('owl_owl_head', owl_head(x, y)),
        piece('owl_owl_eyes', owl_eyes(x, y)),
        piece('owl_owl_eyes_shut', owl_eyes(x, y, shut=True), hidden=True),
        piece('owl_owl_eyes_down', owl_eyes(x, y, look=(-2, 4)), hidden=True),
        piece('owl_owl_eyes_wide', owl_eyes(x, y, wide=True), hidden=True),
        piece('owl_owl_beak', owl_beak(x, y)),
        piece('owl_owl_beak_open', owl_beak(x, y, open_=True), hidden=True),
        piece('owl_side_body', owl_side_body(sx, sy), hidden=True),
        piece('owl_side_head', owl_side_head(sx, sy), hidden=True),
        piece('owl_side_eyes_shut', '<path d="M%g %gq8 6 16 0M%g %gq6 5 12 0" fill="none" stroke-width="3.5"/>' % (
            sx + 2, sy - 92, sx + 32, sy - 92), hidden=True),
        piece('owl_side_beak_open', '<path d="M%g %gl14 2-12 10z" fill="#a8463f" stroke-width="2.5"/>' % (
            sx + 42, sy - 84), hidden=True),
    ])
    return HEAD % (
        'Stage 23: the brass clock owl, on the hood of its clock and on the ledge under the dial.', '', body)


if __name__ == '__main__':
    with open(os.path.join(HERE, 'tower.svg'), 'w', encoding='utf-8') as f:
        f.write(tower())
    with open(os.path.join(HERE, 'owl.svg'), 'w', encoding='utf-8') as f:
        f.write(owl_file())
