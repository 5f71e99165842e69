#!/usr/bin/env python3
"""Writes stage 24's two drawings: the sweepers' lane in the last hour before
dawn, with her workshop at its end (lane.svg), and the three sweepers and the
things that move in its scenes (cleaner.svg).

The lane is drawn where it stands, so that a clip placing a piece at 0, 0
shows it in place. The characters are drawn with their feet on the origin.
Run it again after an edit:

    python3 assets/stages/24-cleaner/draw.py
"""

import os
import random

HERE = os.path.dirname(os.path.abspath(__file__))
PATCH = ('<path d="M0 0C-4-12-17-12-14-2-13 2-6 1-6 1-13 4-8 13 0 4 8 13 13 4 6 1 6 1 13 2 14-2 17-12 4-12 0 0z" '
         'fill="#7fd6c8" stroke-width="1.8"/>')

HEAD = '''<svg xmlns="http://www.w3.org/2000/svg" viewBox="-100 -150 840 1420" width="840" height="1420">
<!-- %s -->
<defs>
  <filter id="hand" x="-20%%" y="-20%%" width="140%%" height="140%%"><feTurbulence baseFrequency=".03" numOctaves="2" seed="24"/><feDisplacementMap in="SourceGraphic" scale="3.5" xChannelSelector="R" yChannelSelector="G"/></filter>
%s
</defs>
<g stroke="#211d33" stroke-width="3" stroke-linejoin="round" stroke-linecap="round">
%s</g>
</svg>
'''

DEFS = '''  <linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#1e2146"/><stop offset=".5" stop-color="#3a4470"/>
    <stop offset=".8" stop-color="#6f7f9c"/><stop offset="1" stop-color="#a9b2b4"/>
  </linearGradient>
  <linearGradient id="skyr" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#20243c"/><stop offset=".6" stop-color="#343c58"/>
    <stop offset="1" stop-color="#4c5670"/>
  </linearGradient>
  <radialGradient id="warm"><stop offset="0" stop-color="#ffd98a" stop-opacity=".5"/>
    <stop offset=".6" stop-color="#ffc966" stop-opacity=".16"/><stop offset="1" stop-color="#ffc966" stop-opacity="0"/></radialGradient>
  <radialGradient id="lamp"><stop offset="0" stop-color="#f6e2a6" stop-opacity=".55"/>
    <stop offset="1" stop-color="#f6e2a6" stop-opacity="0"/></radialGradient>
  <linearGradient id="wet" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#8e9cb4" stop-opacity=".0"/><stop offset="1" stop-color="#8e9cb4" stop-opacity=".35"/>
  </linearGradient>
'''


def piece(name, body, hidden=False):
    return '<g id="%s" class="piece" filter="url(#hand)"%s>\n%s\n</g>\n' % (
        name, ' display="none"' if hidden else '', body)


def plain(name, body, hidden=False):
    """A small piece without the wobble, whose box may be flat (a shut eye)."""
    return '<g id="%s" class="piece"%s>\n%s\n</g>\n' % (name, ' display="none"' if hidden else '', body)


def soft(name, body, hidden=False):
    return '<g id="%s" class="piece" data-density="1"%s>\n%s\n</g>\n' % (
        name, ' display="none"' if hidden else '', body)


# ---------------------------------------------------------------- the lane

DOORS = [(30, '#4c5a78', '#3e4a66'), (200, '#6e6a4c', '#5a563e'), (372, '#7a4e52', '#643e44')]
SHOP = 574                  # the middle of her workshop's door
STEP_Y = 604                # the top of the doorsteps


def sky(rain=False):
    out = ['<path d="M-100 -150h840v600h-840z" fill="url(#%s)" stroke="none"/>' % ('skyr' if rain else 'sky')]
    rnd = random.Random(24)
    if not rain:
        for _ in range(40):
            x, y = rnd.uniform(-100, 740), rnd.uniform(-150, 200)
            out.append('<circle cx="%.0f" cy="%.0f" r="%.1f" fill="#f3ecd0" stroke="none" opacity="%.2f"/>' % (
                x, y, rnd.choice([1.2, 1.6, 2.1]), rnd.uniform(.3, .85)))
        out.append('<path d="M-100 300q200-16 420-6t420 2" fill="none" stroke="#c8c6b4" stroke-width="6" opacity=".35"/>')
    else:
        for y in (-40, 80, 190):
            out.append('<path d="M-100 %dq180-40 380-10t460-16v60h-840z" fill="#2a2f48" stroke="none" opacity=".7"/>' % y)
    return ''.join(out)


def far(rain=False):
    c = '#252a48' if not rain else '#22263a'
    out = []
    # the roofs across the water, and the harbour's clock tower
    out.append('<path d="M-100 330v-60l40-36 40 36v-20h30v-40h14v40h20l36-30 36 30v60z" fill="%s"/>' % c)
    out.append('<path d="M150 330v-70l50-40 50 40v-10h40v80z" fill="%s"/>' % c)
    out.append('<path d="M520 330v-200l-14-10 44-60 44 60-14 10v200z" fill="%s"/>' % c)
    out.append('<circle cx="550" cy="170" r="20" fill="#d8d0b0" opacity="%s"/>' % ('.9' if not rain else '.5'))
    out.append('<path d="M550 170v-13M550 170l9 5" fill="none" stroke-width="3"/>')
    out.append('<path d="M640 330v-50l30-26 30 26v-30h20v80z" fill="%s"/>' % c)
    for x, y in [(-40, 290), (200, 280), (684, 300)]:
        out.append('<rect x="%d" y="%d" width="7" height="9" fill="#e8c77a" stroke="none" opacity=".7"/>' % (x, y))
    return ''.join(out)


def house(x0, x1, wall, shade, roof_y, tone):
    out = ['<path d="M%d %dh%dv%dh-%dz" fill="%s"/>' % (x0, roof_y, x1 - x0, 650 - roof_y, x1 - x0, wall)]
    # the shade side and a lit edge
    out.append('<path d="M%d %dh22v%dh-22z" fill="%s" stroke="none"/>' % (x1 - 22, roof_y + 2, 646 - roof_y, shade))
    out.append('<path d="M%d %dv%d" stroke="%s" stroke-width="4" opacity=".6"/>' % (x0 + 5, roof_y + 6, 640 - roof_y,
                                                                                 tone))
    # the eaves
    out.append('<path d="M%d %dh%dl-14-22h-%dz" fill="#2e2b3e"/>' % (x0 - 8, roof_y, x1 - x0 + 16, x1 - x0 - 12))
    return ''.join(out)


def window(cx, y, lit=False):
    return ('<rect x="%d" y="%d" width="56" height="70" rx="4" fill="%s"/>'
            '<path d="M%d %dv70M%d %dh56" fill="none" stroke-width="2.5"/>'
            '<path d="M%d %dh68l-6 12h-56z" fill="#5c5468"/>'
            '<path d="M%d %dl22-30M%d %dl24-30" stroke="#f3ecd0" stroke-width="2" opacity=".3"/>' % (
                cx - 28, y, '#e8c77a' if lit else '#2a2d44', cx, y, cx - 28, y + 34, cx - 34, y + 70,
                cx - 20, y + 60, cx + 2, y + 60))


def door(cx, colour, shade, shop=False):
    x = cx - 46
    out = ['<path d="M%d 612v-150q0-34 46-34t46 34v150z" fill="#2e2b3e"/>' % (x - 8),
           '<path d="M%d 612v-146q0-28 38-28t38 28v146z" fill="%s"/>' % (x, colour),
           '<path d="M%d 612v-146q0-28 14-28v174z" fill="%s" stroke="none"/>' % (x + 62, shade)]
    for yy in (486, 548):
        out.append('<rect x="%d" y="%d" width="56" height="46" rx="3" fill="none" stroke-width="2.5"/>' % (x + 10, yy))
    out.append('<circle cx="%d" cy="540" r="5" fill="#b98a4a"/>' % (x + 68))
    if shop:
        # the mail slot and a sign of needle and thread over the door
        out.append('<rect x="%d" y="528" width="34" height="8" rx="2" fill="#b98a4a"/>' % (x + 21))
    # a swept, pale doorstep
    return ''.join(out)


def step(cx, dusty=False):
    """A doorstep: a stone block standing out onto the pavement, swept pale, or grey with dust."""
    x = cx - 70
    top, face, edge = ('#8c8677', '#6c675b', '#9a9383') if dusty else ('#e2dcc8', '#b4ae9c', '#fbf6e6')
    out = ['<path d="M%d %dh140l10 18v34h-160v-34z" fill="%s"/>' % (x, STEP_Y, face),
           '<path d="M%d %dh140l10 18h-160z" fill="%s"/>' % (x, STEP_Y, top),
           '<path d="M%d %dh158" fill="none" stroke="#1c1a2a" stroke-width="8" opacity=".5"/>' % (x - 9, STEP_Y + 55),
           '<path d="M%d %dh150" stroke="%s" stroke-width="3" opacity=".9"/>' % (x - 5, STEP_Y + 20, edge),
           '<path d="M%d %dv30M%d %dv30" stroke="#1c1a2a" stroke-width="2" opacity=".35"/>' % (
               x + 30, STEP_Y + 20, x + 110, STEP_Y + 20)]
    if not dusty:
        out.append('<path d="M%d %dh110" stroke="#fffcf0" stroke-width="3"/>' % (x + 16, STEP_Y + 6))
    return ''.join(out)


def prints(cx, y, s=1.0):
    """Her last footprints: small shoes, side by side where she stood at the door,
    then two steps off the step towards the lane."""
    def shoe(x, yy, r):
        # a small shoe's print, toe towards the door: the broad round sole at the top with
        # its tread, a gap of clean dust under the arch, and the small round heel below
        # (lying on the step's top, so seen foreshortened)
        return ('<g transform="translate(%g %g) rotate(%g) scale(%g %g)">'
                '<path d="M-7 -8q-1-14 7-14t7 14q0 6-7 6t-7-6z" fill="#4e4a42" stroke="none"/>'
                '<path d="M-4 -14h8M-5 -9h10" stroke="#8f897c" stroke-width="1.3"/>'
                '<path d="M-5 6q0-3 5-3t5 3v3q0 5-5 5t-5-5z" fill="#4e4a42" stroke="none"/>'
                '<path d="M-3 8h6" stroke="#8f897c" stroke-width="1.3"/></g>' % (x, yy + 2 * s, r, s, s * .62))
    return ''.join([shoe(cx - 9 * s, y, -4), shoe(cx + 9 * s, y + 1 * s, 4)])


def dust(cx):
    x = cx - 66
    rnd = random.Random(2024)
    out = ['<path d="M%d %dq34-4 66 0t66 0l6 12q-40 4-72 2t-72-2z" fill="#a39c8b" stroke="none" opacity=".85"/>' % (
        x, STEP_Y + 2),
           '<path d="M%d %dq24 8 48 2t52 6 50-4" fill="none" stroke="#a39c8b" stroke-width="4" opacity=".7"/>' % (
        x - 6, STEP_Y + 34)]
    for _ in range(40):
        out.append('<circle cx="%.0f" cy="%.1f" r="%.1f" fill="#b3ac99" stroke="none" opacity=".8"/>' % (
            rnd.uniform(x, x + 136), rnd.uniform(STEP_Y + 2, STEP_Y + 16), rnd.uniform(.8, 2)))
    # dry leaves blown against the door, and a cobweb in the corner
    out.append('<path d="M%d %dq10-8 22-2-8 8-22 2z" fill="#8a6a44" stroke-width="2"/>' % (x + 108, STEP_Y + 6))
    out.append('<path d="M%d %dq8-10 18-4-6 8-18 4z" fill="#9a7a4c" stroke-width="2"/>' % (x + 6, STEP_Y + 10))
    out.append('<path d="M%d %dl18 -14M%d %dl20 4M%d %dq8-2 10-10" fill="none" stroke="#c8c2b2" stroke-width="1.5" '
               'opacity=".8"/>' % (x + 130, STEP_Y + 20, x + 130, STEP_Y + 20, x + 138, STEP_Y + 12))
    return ''.join(out)


def lane_houses():
    out = [house(-100, 140, '#5d6b86', '#4c5872', 250, '#7f8ca4'),
           house(140, 320, '#8a7f60', '#74694e', 290, '#a89c7c'),
           house(320, 500, '#806068', '#6a4e56', 260, '#9e7e84'),
           house(500, 740, '#6e5e4e', '#5a4c40', 230, '#8e7c68')]
    # plank lines on her workshop, and its sign
    for yy in range(260, 640, 26):
        out.append('<path d="M504 %dh214" stroke="#5a4c40" stroke-width="2" opacity=".7"/>' % yy)
    out.extend([window(30, 300), window(220, 330), window(400, 300), window(640, 290)])
    out.append(window(-60, 300))
    # her workshop's hanging sign: a butterfly, a needle and a spool
    out.append('<path d="M520 388h60M540 388v14M566 388v14" fill="none" stroke-width="3"/>')
    out.append('<rect x="522" y="400" width="64" height="34" rx="4" fill="#b98a4a"/>')
    out.append('<g transform="translate(542 418) scale(.8)">%s</g>' % PATCH)
    out.append('<path d="M556 428l22-18" stroke="#e7dfc8" stroke-width="2.5"/><circle cx="577" cy="410" r="2" '
               'fill="none" stroke-width="1.5"/>')
    # the street lamp's bracket over the second door, lit
    out.append('<path d="M300 420h-30v-10" fill="none" stroke-width="4"/><path d="M258 410h24l-4 26h-16z" fill="#f6e2a6"/>'
               '<path d="M254 410h32l-16-12z" fill="#3a3548"/>')
    for cx, col, sh in DOORS:
        out.append(door(cx, col, sh))
    out.append(door(SHOP, '#4e6b5e', '#3e574c', shop=True))
    # drainpipes between the houses
    for x in (140, 500):
        out.append('<path d="M%d 240v400" stroke="#3a3548" stroke-width="10"/><path d="M%d 240v400" stroke="#6b6a80" '
                   'stroke-width="4"/>' % (x, x))
    for cx, _, _ in DOORS:
        out.append(step(cx))
    return ''.join(out)


def lane_street(rain=False):
    out = ['<path d="M-100 648h840v622h-840z" fill="%s"/>' % ('#4a4e62' if not rain else '#3c4156')]
    # the kerb, then cobbles that grow towards the front
    out.append('<path d="M-100 654h840" stroke="#8c8c96" stroke-width="6"/>')
    rnd = random.Random(5)
    y, row = 672, 0
    while y < 1270:
        h = 14 + (y - 660) * 0.05
        w = 40 + (y - 660) * 0.09
        x = -100 - (row % 2) * w / 2
        while x < 740:
            out.append('<rect x="%.0f" y="%.0f" width="%.0f" height="%.0f" rx="%.0f" fill="%s" stroke-width="2" '
                       'opacity=".9"/>' % (x + 2, y, w - 4, h - 3, h / 3,
                                          rnd.choice(['#575b70', '#5d6176', '#52566a'])))
            x += w
        y += h
        row += 1
    # the gutter and its puddle, where the lamp shines
    out.append('<path d="M-100 666h840" stroke="#2e3044" stroke-width="8"/>')
    out.append('<ellipse cx="250" cy="736" rx="60" ry="11" fill="#7d88a4" stroke-width="2.5"/>'
               '<ellipse cx="258" cy="734" rx="18" ry="3" fill="#f6e2a6" stroke="none" opacity=".7"/>')
    if rain:
        out.append('<path d="M-100 648h840v622h-840z" fill="url(#wet)" stroke="none"/>')
    return ''.join(out)


def rack():
    """The sweepers' old brooms, leaning on the wall by her door: every one worn to a stub."""
    out = ['<path d="M426 470h60" stroke="#3a3548" stroke-width="5"/>']
    for i, (x, r) in enumerate([(434, -6), (448, -2), (462, 3), (476, 7)]):
        out.append('<g transform="rotate(%d %d 640)">' % (r, x))
        out.append('<path d="M%d 640v-178" stroke-width="8"/><path d="M%d 640v-178" stroke="#b98a4a" '
                   'stroke-width="4"/>' % (x, x))
        # the head worn down to a stub: the binding, and a finger's width of bristle under it, cut flat
        out.append('<rect x="%d" y="620" width="20" height="10" rx="2" fill="#7a5e3c"/>' % (x - 10))
        out.append('<path d="M%d 630h18l1 8h-20z" fill="#a8884e"/>' % (x - 9))
        out.append('<path d="M%d 631v6M%d 631v6M%d 631v6" stroke="#7a5e3c" stroke-width="1.5"/>' % (
            x - 4, x, x + 4))
        out.append('</g>')
    out.append('<path d="M420 648h70" stroke="#1c1a2a" stroke-width="6" opacity=".4"/>')
    return ''.join(out)


def props():
    out = []
    # a dustbin with its lid, on the left of the first door
    out.append('<path d="M108 640l-6-66h48l-6 66z" fill="#6e7488"/><path d="M98 574h56l-4-10h-48z" fill="#8a90a2"/>'
               '<path d="M112 590h28M112 614h28" stroke="#4e5366" stroke-width="2.5"/>'
               '<path d="M100 644h52" stroke="#1c1a2a" stroke-width="6" opacity=".4"/>')
    # a tin bucket and a heap of swept leaves by the third door
    out.append('<path d="M278 646l-4-34h36l-4 34z" fill="#8c95a8"/><path d="M274 612q18-16 36 0" fill="none"/>'
               '<path d="M274 650h36" stroke="#1c1a2a" stroke-width="5" opacity=".4"/>')
    return ''.join(out)


def umbrella_leaning():
    """Her small red umbrella, leaning by her door, furled."""
    return ('<path d="M508 470l4 4" stroke-width="4"/><g transform="rotate(4 508 474) translate(-158 -52)">'
            '<path d="M684 642l-16-120" stroke-width="5"/><path d="M684 642l-16-120" stroke="#b98a4a" stroke-width="2"/>'
            '<path d="M668 522q-8-4-6-14" fill="none" stroke-width="4"/>'
            '<path d="M672 560q-14 30-2 76 10 4 18 0 4-48-6-80z" fill="#a8463f"/>'
            '<path d="M676 566q-4 30 2 68" fill="none" stroke="#c86a5e" stroke-width="2.5"/>'
            '</g>')


def near():
    # a lamp post at the front left and a mooring ring in the kerb on the right
    return ('<path d="M-86 1270v-560h24v560z" fill="#2a2838"/><path d="M-70 1270v-560" stroke="#4a4760" stroke-width="4"/>'
            '<path d="M-94 700h40l-6-18h-28z" fill="#2a2838"/>'
            '<circle cx="700" cy="690" r="14" fill="none" stroke-width="6"/><circle cx="700" cy="690" r="14" fill="none" '
            'stroke="#6b6a80" stroke-width="2.5"/>')


def close():
    """Question 3's close view of her doorstep, at twice the size."""
    body = ('<g transform="translate(320 560) scale(2.4) translate(-%d -%d)">' % (SHOP, STEP_Y) +
            lane_houses() + step(SHOP, dusty=True) + dust(SHOP) + prints(SHOP + 10, STEP_Y + 8, 0.9) +
            umbrella_leaning() + '</g>')
    return ('<clipPath id="closeclip"><rect x="-100" y="-150" width="840" height="800"/></clipPath>'
            '<g clip-path="url(#closeclip)">' + body + '</g>')


def close_street():
    out = ['<path d="M-100 640h840v630h-840z" fill="#4a4e62"/>', '<path d="M-100 642h840" stroke-width="6"/>']
    rnd = random.Random(9)
    y, row = 660, 0
    while y < 1270:
        h, w = 30, 90
        x = -100 - (row % 2) * 45
        while x < 740:
            out.append('<rect x="%d" y="%d" width="%d" height="%d" rx="9" fill="%s" stroke-width="2.5"/>' % (
                x + 3, y, w - 6, h - 5, rnd.choice(['#575b70', '#5d6176', '#52566a'])))
            x += w
        y += h
        row += 1
    return ''.join(out)


def lane_svg():
    pieces = [
        piece('cleaner_sky', sky()), piece('cleaner_sky_rain', sky(rain=True), hidden=True),
        piece('cleaner_far', far()), piece('cleaner_far_rain', far(rain=True), hidden=True),
        piece('cleaner_houses', lane_houses()),
        piece('cleaner_shop_step', step(SHOP, dusty=True) + dust(SHOP)),
        piece('cleaner_prints', prints(SHOP + 10, STEP_Y + 8, 0.9)),
        piece('cleaner_street', lane_street()), piece('cleaner_street_rain', lane_street(rain=True), hidden=True),
        piece('cleaner_rack', rack()), piece('cleaner_props', props()),
        piece('cleaner_umbrella', umbrella_leaning()),
        piece('cleaner_near', near()),
        soft('cleaner_glow', '<circle cx="100" cy="620" r="230" fill="url(#warm)" stroke="none"/>'
             '<circle cx="270" cy="440" r="120" fill="url(#lamp)" stroke="none"/>'),
        soft('cleaner_dim', '<path d="M-100 -150h840v1420h-840z" fill="#1a1c34" stroke="none" opacity=".28"/>',
             hidden=True),
        piece('cleaner_close', close(), hidden=True),
        piece('cleaner_close_street', close_street(), hidden=True),
    ]
    return HEAD % ('Stage 24: the sweepers\' lane before dawn, her workshop at its end, and the same lane in rain.',
                   DEFS, ''.join(pieces))


# ---------------------------------------------------------------- the sweepers

TIN = '#7f8a62'
TIN_SHADE = '#66704e'
TIN_LIGHT = '#a3ad84'


def broom(x0, y0, x1, y1, worn=True):
    """A broom from the hand (x0, y0) to the ground (x1, y1), its head worn down."""
    out = ['<path d="M%d %dL%d %d" stroke-width="9"/><path d="M%d %dL%d %d" stroke="#b98a4a" stroke-width="5"/>' % (
        x0, y0, x1, y1, x0, y0, x1, y1)]
    if worn:
        # the binding, and under it only a stub of bristle, worn flat
        out.append('<g transform="translate(%d %d) rotate(-30)"><rect x="-16" y="-10" width="32" height="12" rx="3" '
                   'fill="#7a5e3c"/><path d="M-14 2h28l1 6h-30z" fill="#a8884e"/>'
                   '<path d="M-8 3v4M-2 3v4M4 3v4M10 3v4" stroke="#7a5e3c" stroke-width="1.5"/></g>' % (x1, y1))
    return ''.join(out)


def sweeper_body(arms='broom'):
    out = ['<ellipse cx="0" cy="0" rx="62" ry="10" fill="#1c1a2a" stroke="none" opacity=".45"/>']
    # legs and round feet
    out.append('<path d="M-22 -6v-40M22 -6v-40" stroke-width="12"/><path d="M-22 -6v-40M22 -6v-40" stroke="%s" '
               'stroke-width="6"/>' % TIN_SHADE)
    out.append('<ellipse cx="-26" cy="-5" rx="18" ry="8" fill="#3a3548"/><ellipse cx="26" cy="-5" rx="18" ry="8" '
               'fill="#3a3548"/>')
    # the body: a tin dustbin with ribs, an apron, and the patch
    out.append('<path d="M-52 -44l-6-150h116l-6 150z" fill="%s"/>' % TIN)
    out.append('<path d="M26 -44l4-150h28l-6 150z" fill="%s" stroke="none"/>' % TIN_SHADE)
    out.append('<path d="M-44 -60l-3-120" stroke="%s" stroke-width="5"/>' % TIN_LIGHT)
    for y in (-70, -120, -170):
        out.append('<path d="M-56 %dh112" stroke="#4e5640" stroke-width="3"/>' % y)
    out.append('<path d="M-34 -180h68l-4 120h-60z" fill="#d8d0b6"/><path d="M-34 -180h68" stroke-width="3"/>'
               '<rect x="-16" y="-128" width="32" height="22" rx="3" fill="#c4bca0"/>')
    out.append('<g transform="translate(-2 -150) scale(1.1)">%s</g>' % PATCH)
    # the lid-head with its handle, a red kerchief, and a visor
    out.append('<path d="M-62 -194q0-12 62-12t62 12z" fill="%s"/>' % TIN_LIGHT)
    out.append('<path d="M-46 -206q-6-76 46-76t46 76z" fill="%s"/>' % TIN)
    out.append('<path d="M24 -212q16-40-10-62 36 10 30 62z" fill="%s" stroke="none"/>' % TIN_SHADE)
    out.append('<path d="M-48 -250q48-40 96 0l-6-14q-42-36-84 0z" fill="#a8463f"/>'
               '<path d="M38 -256l22 10-6 16-18-14z" fill="#a8463f"/>')
    out.append('<path d="M-18 -282q18-16 36 0" fill="none" stroke-width="7"/><path d="M-18 -282q18-16 36 0" fill="none" '
               'stroke="%s" stroke-width="3"/>' % TIN_LIGHT)
    out.append('<rect x="-34" y="-240" width="68" height="34" rx="12" fill="#2a2d44"/>'
               '<path d="M-26 -214q26 10 52 0" fill="none" stroke="#5a5f80" stroke-width="2.5"/>')
    if arms == 'broom':
        # both hands on the broom, held across the body to the right
        out.append(broom(-6, -150, 96, -6))
        out.append('<path d="M-50 -178q-18 30 44 30" fill="none" stroke-width="11"/>'
                   '<path d="M-50 -178q-18 30 44 30" fill="none" stroke="%s" stroke-width="5"/>' % TIN_SHADE)
        out.append('<path d="M52 -168q18 40 2 70" fill="none" stroke-width="11"/><path d="M52 -168q18 40 2 70" '
                   'fill="none" stroke="%s" stroke-width="5"/>' % TIN_SHADE)
        out.append('<circle cx="-4" cy="-148" r="10" fill="#3a3548"/><circle cx="54" cy="-96" r="10" fill="#3a3548"/>')
    else:
        # the umbrella held out over the step, the broom under the arm
        out.append(broom(-30, -90, 70, -4, worn=True))
        out.append('<path d="M52 -172q40-6 62-26" fill="none" stroke-width="11"/><path d="M52 -172q40-6 62-26" '
                   'fill="none" stroke="%s" stroke-width="5"/>' % TIN_SHADE)
        out.append('<path d="M116 -196l2-136" stroke-width="5"/><path d="M116 -196l2-136" stroke="#b98a4a" '
                   'stroke-width="2"/>')
        out.append('<path d="M38 -290q80-76 160 0-16-7-32 0-16-8-32 0-16-8-32 0-16-8-32 0-16-7-32 0z" fill="#a8463f"/>'
                   '<path d="M118 -328l-48 38M118 -328l-16 38M118 -328l16 38M118 -328l48 38" fill="none" '
                   'stroke="#7e3430" stroke-width="2.5"/><path d="M118 -328v-12" stroke-width="4"/>')
        out.append('<path d="M58 -300q30-24 60-26" fill="none" stroke="#c86a5e" stroke-width="3"/>')
        out.append('<circle cx="116" cy="-196" r="10" fill="#3a3548"/>')
        out.append('<path d="M-52 -176q-26 30-14 70" fill="none" stroke-width="11"/><path d="M-52 -176q-26 30-14 70" '
                   'fill="none" stroke="%s" stroke-width="5"/>' % TIN_SHADE)
        # rain running off its own tin, which nothing shelters
        out.append('<path d="M-40 -190v18M-20 -170v16M40 -150v14M-56 -110v14" stroke="#b8c8dc" stroke-width="2.5"/>')
    return ''.join(out)


def eyes(shut=False, glad=False, y=-224, dx=14, colour='#f6e2a6'):
    if shut:
        return '<path d="M%d %dh12M%d %dh12" stroke="%s" stroke-width="3.5"/>' % (-dx - 6, y, dx - 6, y, colour)
    if glad:
        return '<path d="M%d %dq6-8 12 0M%d %dq6-8 12 0" fill="none" stroke="%s" stroke-width="3.5"/>' % (
            -dx - 6, y + 2, dx - 6, y + 2, colour)
    return ('<circle cx="%d" cy="%d" r="6" fill="%s" stroke="none"/><circle cx="%d" cy="%d" r="6" fill="%s" '
            'stroke="none"/>' % (-dx, y, colour, dx, y, colour))


def junior_body():
    """清掃員2: the small sweeper, a box on one wheel with a dustpan and a hand brush."""
    out = ['<ellipse cx="0" cy="0" rx="44" ry="8" fill="#1c1a2a" stroke="none" opacity=".45"/>',
           '<circle cx="0" cy="-18" r="18" fill="#3a3548"/><circle cx="0" cy="-18" r="6" fill="#8a90a2"/>',
           '<path d="M-38 -34h76l-6-86h-64z" fill="#8a9078"/>',
           '<path d="M18 -34h20l-6-86h-16z" fill="#6e735e" stroke="none"/>',
           '<path d="M-26 -118q-4-46 26-46t26 46z" fill="#a3ad84"/>',
           '<rect x="-20" y="-150" width="40" height="26" rx="8" fill="#2a2d44"/>',
           '<path d="M0 -164v-14" stroke-width="3"/><circle cx="0" cy="-182" r="5" fill="#a8463f"/>',
           '<g transform="translate(-14 -70)">%s</g>' % PATCH]
    # the dustpan in one hand, the brush in the other
    out.append('<path d="M-38 -90q-20 10-26 30" fill="none" stroke-width="8"/>'
               '<path d="M-88 -40l8-34h34l8 34z" fill="#6e7488"/><path d="M-64 -74v-20" stroke-width="5"/>')
    out.append('<path d="M38 -90q20 8 24 28" fill="none" stroke-width="8"/>'
               '<path d="M56 -60l12-12 14 14-12 12z" fill="#a8884e"/>')
    return ''.join(out)


def senior_body():
    """先輩清掃員: the old sweeper of the harbour streets, big, rusted, with a push broom and a bristle moustache."""
    out = ['<ellipse cx="0" cy="0" rx="70" ry="11" fill="#1c1a2a" stroke="none" opacity=".45"/>',
           '<path d="M-30 -6v-34M30 -6v-34" stroke-width="14"/>',
           '<ellipse cx="-32" cy="-5" rx="20" ry="8" fill="#3a3548"/><ellipse cx="32" cy="-5" rx="20" ry="8" '
           'fill="#3a3548"/>',
           '<path d="M-64 -40q-8-80 4-170h120q12 90 4 170z" fill="#9a6a4a"/>',
           '<path d="M34 -40q8-80 2-170h24q12 90 4 170z" fill="#7e5238" stroke="none"/>',
           '<path d="M-46 -60q-6-60 2-130" fill="none" stroke="#bf8e68" stroke-width="5"/>']
    rnd = random.Random(44)
    for _ in range(14):
        out.append('<circle cx="%.0f" cy="%.0f" r="%.1f" fill="#6e3e2a" stroke="none" opacity=".7"/>' % (
            rnd.uniform(-50, 50), rnd.uniform(-190, -50), rnd.uniform(2, 5)))
    out.append('<g transform="translate(-24 -120) scale(1.1)">%s</g>' % PATCH)
    # the head, a flat cap, and a great moustache of bristles
    out.append('<path d="M-44 -208q-4-60 44-60t44 60z" fill="#a8785a"/>')
    out.append('<path d="M-58 -262q58-30 116 0l-8 10q-50-22-100 0z" fill="#3e3a52"/>'
               '<path d="M-50 -262q50-48 100 0z" fill="#4c4866"/>')
    out.append('<rect x="-30" y="-250" width="60" height="28" rx="10" fill="#2a2d44"/>')
    out.append('<path d="M-34 -216q10 14 34 2 24 12 34-2-6 20-34 12-28 8-34-12z" fill="#d8c89a"/>')
    # the push broom, wide, in both hands
    out.append('<path d="M-58 -150q-30 30-40 70" fill="none" stroke-width="13"/>'
               '<path d="M-58 -150q-30 30-40 70" fill="none" stroke="#7e5238" stroke-width="6"/>'
               '<path d="M58 -150q30 20 50 40" fill="none" stroke-width="13"/>'
               '<path d="M58 -150q30 20 50 40" fill="none" stroke="#7e5238" stroke-width="6"/>'
               '<circle cx="-98" cy="-80" r="10" fill="#3a3548"/><circle cx="108" cy="-110" r="10" fill="#3a3548"/>')
    out.append('<path d="M110 -112L30 0" stroke-width="8"/><path d="M110 -112L30 0" stroke="#b98a4a" stroke-width="4"/>')
    out.append('<rect x="-20" y="-14" width="100" height="12" rx="3" fill="#7a5e3c"/>'
               '<path d="M-18 -2h96l-4 10h-88z" fill="#a8884e"/>')
    return ''.join(out)


def rain():
    rnd = random.Random(7)
    out = []
    for _ in range(140):
        x, y = rnd.uniform(-100, 740), rnd.uniform(-150, 1200)
        out.append('<path d="M%.0f %.0fl-8 28" stroke="#b8c8dc" stroke-width="2" opacity="%.2f"/>' % (
            x, y, rnd.uniform(.35, .7)))
    return ''.join(out)


def splashes():
    out = []
    for x, y in [(470, 462), (512, 440), (556, 438), (600, 460), (60, 700), (200, 720), (330, 690), (410, 744)]:
        out.append('<path d="M%d %dq-6-10-10-2M%d %dq6-10 10-2" fill="none" stroke="#cdd8e6" stroke-width="2.5"/>' % (
            x, y, x, y))
    return ''.join(out)


CHAR_HEAD = HEAD.replace('viewBox="-100 -150 840 1420" width="840" height="1420"',
                         'viewBox="-260 -440 520 460" width="520" height="460"')


def cleaner_svg():
    pieces = [
        piece('cleaner_sw_body', sweeper_body()),
        piece('cleaner_sw_umbrella', sweeper_body('umbrella'), hidden=True),
        plain('cleaner_sw_eyes', eyes()), plain('cleaner_sw_eyes_shut', eyes(shut=True), hidden=True),
        plain('cleaner_sw_eyes_glad', eyes(glad=True), hidden=True),
        piece('cleaner_jr_body', junior_body()),
        plain('cleaner_jr_eyes', eyes(y=-137, dx=9)), plain('cleaner_jr_eyes_shut', eyes(shut=True, y=-137, dx=9),
                                                            hidden=True),
        piece('cleaner_sr_body', senior_body()),
        plain('cleaner_sr_eyes', eyes(y=-236, dx=12, colour='#e8c77a')),
        plain('cleaner_sr_eyes_shut', eyes(shut=True, y=-236, dx=12, colour='#e8c77a'), hidden=True),
    ]
    return CHAR_HEAD % ('Stage 24: the sweeper, the small sweeper and the old sweeper, feet on the origin.', DEFS,
                        ''.join(pieces))


def weather_svg():
    pieces = [
        soft('cleaner_rain_a', rain(), hidden=True),
        soft('cleaner_rain_b', '<g transform="translate(-6 22)">' + rain() + '</g>', hidden=True),
        piece('cleaner_splash', splashes(), hidden=True),
    ]
    return HEAD % ('Stage 24: the rain of the after, where it falls in the lane.', DEFS, ''.join(pieces))


if __name__ == '__main__':
    for name, text in (('lane.svg', lane_svg()), ('cleaner.svg', cleaner_svg()), ('rain.svg', weather_svg())):
        with open(os.path.join(HERE, name), 'w', encoding='utf-8') as f:
            f.write(text)
