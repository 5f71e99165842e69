#!/usr/bin/env python3
"""Writes stage 14's drawings: the circus tent on the marsh (tent.svg) and
the tin clown with its poses, and the protagonist sitting (clown.svg).

Run it again after an edit:

    python3 assets/stages/14-pierrot/draw.py
"""

import math
import os
import random

HERE = os.path.dirname(os.path.abspath(__file__))
INK = '#211d33'
POLE_X = 330
FILTER = ('<filter id="hand" x="-20%" y="-20%" width="140%" height="140%"><feTurbulence baseFrequency=".03" '
          'numOctaves="2" seed="14"/><feDisplacementMap in="SourceGraphic" scale="3.2" xChannelSelector="R" '
          'yChannelSelector="G"/></filter>')
PATCH = ('<path id="patch" d="M0 0C-4-12-17-12-14-2-13 2-6 1-6 1-13 4-8 13 0 4 8 13 13 4 6 1 6 1 13 2 14-2 '
         '17-12 4-12 0 0z" fill="#7fd6c8" stroke-width="1.8"/>')
DEFS = ('<defs>' + FILTER + PATCH +
        '<radialGradient id="lampGlow"><stop stop-color="#ffd98a" stop-opacity=".55"/><stop offset=".45" '
        'stop-color="#ffc66b" stop-opacity=".18"/><stop offset="1" stop-color="#ffc66b" stop-opacity="0"/></radialGradient>'
        '<radialGradient id="spot" cx=".5" cy=".5"><stop stop-color="#fff1c4" stop-opacity=".5"/><stop offset="1" '
        'stop-color="#fff1c4" stop-opacity="0"/></radialGradient>'
        '<linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop stop-color="#161a3a"/><stop offset="1" '
        'stop-color="#2c3160"/></linearGradient>'
        '<radialGradient id="heroGlow"><stop stop-color="#ffd98a" stop-opacity=".4"/><stop offset="1" '
        'stop-color="#ffc66b" stop-opacity="0"/></radialGradient>'
        '<radialGradient id="moonGlow"><stop stop-color="#f6f0d0" stop-opacity=".6"/><stop offset="1" '
        'stop-color="#f6f0d0" stop-opacity="0"/></radialGradient>'
        '<linearGradient id="floorShade" x1="0" y1="0" x2="0" y2="1"><stop stop-color="#211d33" stop-opacity=".55"/>'
        '<stop offset=".45" stop-color="#211d33" stop-opacity="0"/><stop offset="1" stop-color="#211d33" '
        'stop-opacity=".5"/></linearGradient></defs>')


def f(v):
    return ('%.1f' % v).rstrip('0').rstrip('.')


def piece(name, body, hidden=False):
    return '<g id="%s" class="piece" filter="url(#hand)"%s>\n%s\n</g>\n' % (
        name, ' display="none"' if hidden else '', body)


def soft(name, body, hidden=False):
    """Soft light: no wobble, one pixel a unit."""
    return '<g id="%s" class="piece" data-density="1"%s>\n%s\n</g>\n' % (
        name, ' display="none"' if hidden else '', body)


# --- the tent ---------------------------------------------------------------

def canvas(past):
    """The striped canvas, its seams meeting at the top of the centre pole."""
    out = ['<rect x="-100" y="-150" width="840" height="1420" fill="#2a2440" stroke="none"/>']
    top = (POLE_X, -420)
    xs = [-400 + 90 * i for i in range(14)]
    for i in range(len(xs) - 1):
        a, b = xs[i], xs[i + 1]
        col = '#7b3a3e' if i % 2 else '#bfae8e'
        out.append('<path d="M%s %sL%s 720L%s 720z" fill="%s" stroke="#211d33" stroke-width="2" opacity=".92"/>' % (
            f(top[0]), f(top[1]), f(a), f(b), col))
    # the scalloped valance under the roof
    sc = ''.join('a30 22 0 0 0 60 0' for _ in range(15))
    out.append('<path d="M-100 150%sv-40h-900z" fill="#a8463f"/>' % sc)
    out.append('<path d="M-100 112h900" stroke="#b98a4a" stroke-width="6"/>')
    # the night over the canvas: darker up high
    out.append('<rect x="-100" y="-150" width="840" height="900" fill="#1c2048" opacity=".42" stroke="none"/>')
    if not past:
        # the torn roof, the moon in it, and the patch that holds the tear
        out.append('<path d="M226 162q30-30 70-8q26 14 14 44q-30 26-66 10q-30-16-18-46z" fill="url(#sky)"/>')
        out.append('<circle cx="266" cy="186" r="40" fill="url(#moonGlow)" stroke="none"/>')
        out.append('<circle cx="266" cy="186" r="15" fill="#f3e9d2"/><circle cx="273" cy="182" r="12" fill="#2c3160" stroke="none"/>')
        for x, y in [(244, 174), (292, 204), (286, 170)]:
            out.append('<circle cx="%d" cy="%d" r="1.8" fill="#f3e9d2" stroke="none"/>' % (x, y))
        out.append('<use href="#patch" transform="translate(300 222) rotate(-18) scale(1.8)"/>')
        out.append('<path d="M284 212l10 10M314 208l-6 14" stroke-width="2"/>')
    else:
        # rain running down the seams
        random.seed(7)
        for _ in range(26):
            x = random.uniform(-90, 720)
            y = random.uniform(-140, 600)
            out.append('<path d="M%s %sl-4 26" stroke="#8aa0c8" stroke-width="2" opacity=".5"/>' % (f(x), f(y)))
    # the centre pole, brass-banded
    out.append('<rect x="%d" y="-150" width="22" height="760" fill="#6b4a38"/>' % (POLE_X - 11))
    out.append('<rect x="%d" y="-150" width="8" height="760" fill="#8a6448" stroke="none"/>' % (POLE_X - 7))
    for y in (60, 300):
        out.append('<rect x="%d" y="%d" width="30" height="14" rx="3" fill="#b98a4a"/>' % (POLE_X - 15, y))
    # the string of lamps from the pole
    for side in (-1, 1):
        pts = []
        for i in range(6):
            t = (i + 1) / 6.0
            x = POLE_X + side * 470 * t
            y = 40 + 140 * t - 60 * math.sin(math.pi * t)
            pts.append((x, y))
        d = 'M%d 40' % POLE_X + ''.join('L%s %s' % (f(x), f(y)) for x, y in pts)
        out.append('<path d="%s" stroke-width="2"/>' % d)
        for x, y in pts:
            lit = '#f6d48a' if not past else '#8a7a5a'
            out.append('<circle cx="%s" cy="%s" r="8" fill="%s"/>' % (f(x), f(y + 10), lit))
    # the clown's poster, pinned to the canvas
    out.append('<g transform="translate(420 150) rotate(3)"><rect width="84" height="116" fill="#e9dcc0"/>'
               '<rect x="6" y="6" width="72" height="18" fill="#a8463f" stroke-width="2"/>'
               '<circle cx="42" cy="62" r="20" fill="#f3e9d2"/><path d="M30 46l12-34 12 34z" fill="#2f3a5a"/>'
               '<circle cx="35" cy="60" r="2.5" fill="#211d33"/><circle cx="49" cy="60" r="2.5" fill="#211d33"/>'
               '<path d="M34 70q8 6 16 0" stroke-width="2"/><path d="M24 84q18 10 36 0l-4 10q-14 6-28 0z" fill="#f3e9d2" stroke-width="2"/>'
               '<path d="M12 104h60" stroke-width="2"/><circle cx="8" cy="4" r="3" fill="#b98a4a"/></g>')
    return ''.join(out)


def seat(x, y, down, cushion=False):
    """A folding seat on its frame: sprung up against its back, or down."""
    out = ['<path d="M%d %dv70M%d %dv70" stroke-width="5"/>' % (x + 6, y, x + 66, y),
           '<rect x="%d" y="%d" width="72" height="54" rx="6" fill="#7b3a3e"/>' % (x, y - 50),
           '<rect x="%d" y="%d" width="60" height="10" rx="3" fill="#5a2a30" stroke="none"/>' % (x + 6, y - 44)]
    if down:
        # the seat lies flat and juts out towards us, its cushion worn in the middle
        out.append('<path d="M%d %dh76l12 26h-100z" fill="#8e4448"/>' % (x - 2, y + 4))
        out.append('<path d="M%d %dh100v9h-100z" fill="#5a2a30"/>' % (x - 14, y + 30))
        if cushion:
            out.append('<path d="M%d %dq44-16 84 0l-4 14q-38 8-76 0z" fill="#b98a4a"/>' % (x - 6, y + 6))
            out.append('<path d="M%d %dq18 6 36 0" stroke="#8a6448" stroke-width="2"/>' % (x + 18, y + 12))
    else:
        # sprung up: only the seat's edge shows, upright against the back
        out.append('<rect x="%d" y="%d" width="64" height="40" rx="4" fill="#8e4448"/>' % (x + 4, y - 34))
        out.append('<path d="M%d %dh56M%d %dh56" stroke="#5a2a30" stroke-width="2"/>' % (x + 8, y - 24, x + 8, y - 12))
        out.append('<path d="M%d %dl-4 10M%d %dl4 10" stroke-width="2.5"/>' % (x + 10, y + 6, x + 62, y + 6))
    return ''.join(out)


def seats(all_up):
    """Three tiers of folding seats on the left, rising to the canvas."""
    out = []
    rows = [(470, 34, 3), (370, 4, 3), (270, -26, 3)]
    for r in (2, 1, 0):
        y, x0, n = rows[r]
        # the tier's plank, then its seats
        out.append('<path d="M-100 %dh%dv16h-%dz" fill="#4a3a44"/>' % (y + 70, x0 + 92 * n + 40, x0 + 92 * n + 40))
        for i in range(n):
            x = x0 + 92 * i - (r * 6)
            down = (not all_up) and r == 0 and i == 0
            out.append(seat(x, y, down, cushion=down))
    # the rail along the front row
    out.append('<path d="M-100 556h380" stroke-width="5"/><path d="M-100 556h380" stroke="#b98a4a" stroke-width="2"/>')
    return ''.join(out)


def ring():
    """The sawdust ring and its painted curb."""
    return ('<ellipse cx="330" cy="820" rx="520" ry="200" fill="#a98a5e"/>'
            '<ellipse cx="330" cy="840" rx="440" ry="150" fill="#bf9e6c" stroke="none"/>'
            '<ellipse cx="330" cy="820" rx="520" ry="200" fill="url(#floorShade)" stroke="none"/>'
            '<path d="M-100 1270V900q430 120 840 0v370z" fill="#3a2e3c"/>'
            '<path d="M-100 900q430 120 840 0" stroke="#a8463f" stroke-width="22"/>'
            '<path d="M-100 900q430 120 840 0" stroke="#f3e9d2" stroke-width="22" stroke-dasharray="40 40"/>'
            '<path d="M-100 888q430 120 840 0M-100 912q430 120 840 0" stroke-width="3"/>'
            '<path d="M-100 1000h840M-100 1120h840" stroke="#2a2232" stroke-width="4"/>')


def entrance(past):
    """The entrance on the right: the curtain drawn back, the night behind,
    the ticket stand with its punch on a chain and its roll of tickets."""
    out = ['<path d="M520 190h220v560h-220z" fill="url(#sky)"/>']
    if past:
        for i in range(12):
            x = 530 + 17 * i
            out.append('<path d="M%d %dl-6 40" stroke="#8aa0c8" stroke-width="2" opacity=".7"/>' % (x, 240 + (i * 53) % 400))
    else:
        out.append('<path d="M530 640q60-20 210-10v120h-210z" fill="#1c2a30" stroke="none"/>')
        for i in range(5):
            out.append('<path d="M%d 650v-50" stroke="#2e4a40" stroke-width="4"/>' % (545 + 40 * i))
    out.append('<path d="M500 180q40 200 10 580l60 0q-10-300 -40-580z" fill="#7b3a3e"/>')
    out.append('<path d="M740 180q-70 220 -40 580h40z" fill="#7b3a3e"/>')
    out.append('<path d="M498 180h246" stroke="#b98a4a" stroke-width="8"/>')
    out.append('<path d="M530 420q20 10 16 30" stroke="#b98a4a" stroke-width="5"/>')
    # the stand
    out.append('<path d="M556 500h84l-8 250h-68z" fill="#6b4a38"/>')
    out.append('<path d="M548 492h100v14h-100z" fill="#8a6448"/>')
    out.append('<path d="M566 540h64M570 620h58" stroke-width="2"/>')
    # the roll of tickets on its spindle, one ticket hanging from it
    out.append('<path d="M566 492v-54M626 492v-54" stroke-width="4"/>')
    out.append('<ellipse cx="596" cy="452" rx="26" ry="26" fill="#e6c9a0"/>')
    out.append('<circle cx="596" cy="452" r="14" fill="#d8b98c" stroke-width="2"/><circle cx="596" cy="452" r="5" fill="#6b4a38"/>')
    out.append('<path d="M596 426h-18q-4 0-4 6v38" stroke-width="2"/>')
    tick = '#e6c9a0' if not past else '#efd8b0'
    out.append('<path d="M572 478h40l3 40h-40z" fill="%s"/>' % tick)
    out.append('<path d="M574 494h38" stroke-width="1.5" stroke-dasharray="4 3"/><path d="M580 506h24" stroke="#a8463f" stroke-width="2"/>')
    # the brass punch on its chain
    out.append('<path d="M548 506q-6 40 2 64" stroke-width="2" stroke-dasharray="3 3"/>')
    out.append('<g transform="translate(548 578) rotate(-20)"><path d="M-8 0l-10 46q8 6 14 0l6-40z" fill="#b98a4a"/>'
               '<path d="M4 0l16 44q-6 8-14 2l-10-42z" fill="#c9a35a"/><circle cx="0" cy="2" r="6" fill="#8a6448"/>'
               '<path d="M-6 -10q6-4 12 0l-2 10h-8z" fill="#b98a4a"/></g>')
    return ''.join(out)


def props():
    """Things of the ring: the unicycle by the pole, the trunk, the bucket."""
    return ('<g transform="translate(384 560)">'
            '<circle cx="0" cy="60" r="44" fill="none" stroke-width="6"/><circle cx="0" cy="60" r="44" stroke="#b98a4a" stroke-width="2"/>'
            '<path d="M0 60l0-40M-30 30l60 60M30 30l-60 60" stroke-width="2"/><circle cx="0" cy="60" r="5" fill="#b98a4a"/>'
            '<path d="M0 20l-10-80" stroke-width="5"/><path d="M-34 -66q24-10 48 0l-4 10q-20-6-40 0z" fill="#a8463f"/></g>'
            '<g transform="translate(250 600) rotate(-8)"><path d="M-20 0l6 40h28l6-40z" fill="#6b5a7a"/><ellipse cx="0" cy="0" rx="20" ry="5" fill="#4a3a54"/></g>')


def drum(lace):
    """The clown's drum, lower left, and on its head the 'lace'."""
    out = ['<g transform="translate(92 660)">',
           '<ellipse cx="0" cy="70" rx="80" ry="12" fill="#211d33" opacity=".4" stroke="none"/>',
           '<path d="M-66 0v62q66 22 132 0v-62z" fill="#a8463f"/>',
           '<path d="M-66 8l33 50 33-50 33 50 33-50" stroke="#f3e9d2" stroke-width="3"/>',
           '<path d="M-66 54q66 22 132 0" stroke="#b98a4a" stroke-width="7"/>',
           '<ellipse cx="0" cy="0" rx="66" ry="18" fill="#e9dcc0"/>',
           '<path d="M-66 0q66 22 132 0" stroke="#b98a4a" stroke-width="7"/>']
    if lace:
        # a ticket, white and thin, so full of crescent holes that it is lace,
        # spread over the drum's head and hanging down its sides
        # a ticket, worn white and thin, so full of crescent holes that it is
        # lace: it lies across the drum's head and hangs down both sides
        def scallop(x0, y0, x1, y1, n):
            d = ''
            for i in range(n):
                xa = x0 + (x1 - x0) * (i + 1) / n
                ya = y0 + (y1 - y0) * (i + 1) / n
                d += 'A2.6 2.6 0 0 1 %s %s' % (f(xa), f(ya))
            return d
        outline = ('M-60 -12' + scallop(-60, -12, 56, -16, 30) + scallop(56, -16, 60, 8, 6) +
                   scallop(60, 8, 62, 50, 10) + scallop(62, 50, 40, 52, 5) + scallop(40, 52, 38, 14, 9) +
                   scallop(38, 14, -36, 16, 18) + scallop(-36, 16, -38, 52, 9) + scallop(-38, 52, -60, 50, 5) +
                   scallop(-60, 50, -62, 8, 10) + 'Z')
        out.append('<path d="%s" fill="#f7f1e2" stroke-width="1.6"/>' % outline)
        out.append('<path d="M-56 8q56 10 112 0" stroke="#d8cdb4" stroke-width="1.5"/>')
        hole = '<path d="M%s %sa2.6 2.6 0 1 0 3.4 3.4a2 2 0 1 1 -3.4-3.4z" fill="#4a2a34" stroke="none"/>'
        for row, y in enumerate((-8, -1, 6, 12)):
            for i in range(13):
                x = -52 + 8.4 * i + (row % 2) * 4
                out.append(hole % (f(x), f(y - 0.04 * x)))
        for x0 in (-56, -48, 44, 52):
            for y in (20, 28, 36, 44):
                out.append(hole % (f(x0 + (y % 8) / 2), f(y)))
        # the last corner of print that the punching left: a strip of red
        out.append('<path d="M44 -12h10v6h-10z" fill="#a8463f" stroke="none" opacity=".8"/>')
    out.append('</g>')
    return ''.join(out)


def near(past):
    """The near layer: juggling pins and a bucket of sawdust, bottom right."""
    out = ['<g transform="translate(510 820)">',
           '<ellipse cx="40" cy="10" rx="70" ry="10" fill="#211d33" opacity=".4" stroke="none"/>']
    for i, (x, r) in enumerate([(0, -70), (30, -80), (62, -96)]):
        out.append('<g transform="translate(%d 6) rotate(%d)"><path d="M0 -8q10 0 12 20q6 30 0 50q-6 6-24 0'
                   'q-6-20 0-50q2-20 12-20z" fill="%s"/><path d="M-8 30h16" stroke="#a8463f" stroke-width="4"/></g>'
                   % (x, r + 90, '#f3e9d2' if i != 1 else '#7fd6c8'))
    out.append('</g>')
    out.append('<g transform="translate(630 790)"><path d="M-24 0l6 40h36l6-40z" fill="#8a9aa6"/>'
               '<ellipse cx="0" cy="0" rx="24" ry="6" fill="#c9a571"/><path d="M-20 -2q20-30 40 0" stroke-width="2"/></g>')
    return ''.join(out)


def glow(past):
    out = []
    for side in (-1, 1):
        for i in range(6):
            t = (i + 1) / 6.0
            x = POLE_X + side * 470 * t
            y = 50 + 140 * t - 60 * math.sin(math.pi * t)
            out.append('<circle cx="%s" cy="%s" r="%d" fill="url(#lampGlow)" stroke="none" opacity="%s"/>' % (
                f(x), f(y), 70, '.55' if past else '1'))
    out.append('<ellipse cx="330" cy="720" rx="300" ry="120" fill="url(#spot)" stroke="none" opacity=".5"/>')
    return ''.join(out)


def tent():
    body = [piece('pierrot_back', canvas(False) + seats(False) + ring() + props() + entrance(False)),
            piece('pierrot_back_past', canvas(True) + seats(True) + ring() + props() + entrance(True), hidden=True),
            piece('pierrot_drum', drum(True)),
            piece('pierrot_drum_bare', drum(False), hidden=True),
            piece('pierrot_near', near(False)),
            piece('pierrot_past_hand', '<g transform="translate(530 560) scale(1.35)"><path d="M30 10q-20-4-34 2" stroke-width="12"/>'
                  '<path d="M30 10q-20-4-34 2" stroke="#e8d8c0" stroke-width="6"/><circle cx="-6" cy="10" r="9" fill="#f3e0c8"/>'
                  '<path d="M-26-6l22 2-2 28-22-2z" fill="#efd8b0"/><path d="M-22 6h14" stroke="#a8463f" stroke-width="2"/>'
                  '<use href="#patch" transform="translate(22 6) scale(.7)"/></g>', hidden=True),
            soft('pierrot_glow', glow(False)),
            soft('pierrot_hero_glow', '<circle cx="0" cy="-200" r="190" fill="url(#heroGlow)" stroke="none"/>', hidden=True),
            soft('pierrot_glow_past', glow(True), hidden=True),
            soft('pierrot_spot', '<ellipse cx="440" cy="600" rx="190" ry="320" fill="url(#spot)" stroke="none"/>', hidden=True),
            soft('pierrot_dim', '<rect x="-100" y="-150" width="840" height="1420" fill="#141230" opacity=".45" stroke="none"/>', hidden=True)]
    return ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="-100 -150 840 1420" width="840" height="1420">\n'
            '<!-- Stage 14\'s circus tent at night: the striped canvas, the torn roof mended with the patch, the '
            'seats on the left (one stays down), the ring, the entrance on the right with the ticket stand, '
            'and the drum with its lace. Hidden groups are the same tent long ago, on a rainy night. -->\n'
            + DEFS + '\n<g stroke="%s" stroke-width="3" stroke-linejoin="round" stroke-linecap="round" fill="none">\n' % INK
            + ''.join(body) + '</g>\n</svg>\n')


# --- the clown --------------------------------------------------------------

def clown_legs():
    return ('<path d="M-16-150v136M16-150v136" stroke-width="15"/><path d="M-16-150v136M16-150v136" stroke="#e9dcc0" stroke-width="9"/>'
            '<path d="M-6 0v-18h-26q-18 2-20 18zM6 0v-18h26q18 2 20 18z" fill="#211d33"/>'
            '<circle cx="-46" cy="-4" r="5" fill="#a8463f" stroke-width="2"/><circle cx="46" cy="-4" r="5" fill="#a8463f" stroke-width="2"/>')


def clown_body():
    # the wind-up key in its back shows at its right side
    return ('<path d="M56-232h26" stroke-width="7"/><path d="M56-232h26" stroke="#b98a4a" stroke-width="3"/>'
            '<path d="M82-232q6-24 20-16q8 8-4 16q12 8 4 16q-14 8-20-16z" fill="#b98a4a"/>'
            '<path d="M-40-290q-26 70-24 150 64 24 128 0 2-80-24-150z" fill="#e9dcc0"/>'
            '<path d="M-56-146q56 18 112 0" stroke="#a8463f" stroke-width="4"/>'
            '<path d="M20-290h20q26 70 24 150l-26 6q6-80-18-156z" fill="#cbbd9e" stroke="none"/>'
            '<circle cx="0" cy="-250" r="8" fill="#2f3a5a"/><circle cx="0" cy="-212" r="8" fill="#2f3a5a"/>'
            '<circle cx="0" cy="-174" r="8" fill="#2f3a5a"/>'
            '<path d="M-52-292q52 24 104 0q-8 20-4 26q-48 20-96 0q4-6-4-26z" fill="#f3e9d2"/>'
            '<path d="M-40-286q6 14 0 20M-20-280q4 14 0 20M0-278v20M20-280q-4 14 0 20M40-286q-6 14 0 20" stroke-width="1.5"/>'
            '<use href="#patch" transform="translate(-30 -196) rotate(-12) scale(1.2)"/>')


def clown_arm(side, up=False):
    s = side
    if up:
        d = 'M%d-276q%d-10 %d-90' % (s * 44, s * 46, s * 40)
        hand = (s * 84, -366)
    else:
        d = 'M%d-276q%d 30 %d 100' % (s * 44, s * 36, s * 34)
        hand = (s * 78, -176)
    return ('<path d="%s" stroke-width="22"/><path d="%s" stroke="#e9dcc0" stroke-width="15"/>'
            '<circle cx="%d" cy="%d" r="14" fill="#f7f1e2"/>' % (d, d, hand[0], hand[1]))


def clown_face(eyes='open'):
    out = ['<rect x="-12" y="-304" width="24" height="18" fill="#8a9aa6"/>',
           '<ellipse cx="0" cy="-346" rx="44" ry="50" fill="#f3ede0"/>',
           '<path d="M30-370q14 30 8 50q-10 20-30 28 28-2 38-40 2-24-16-38z" fill="#d9d0bf" stroke="none"/>',
           '<circle cx="0" cy="-334" r="8" fill="#a8463f"/>',
           '<circle cx="-34" cy="-378" r="2" fill="#8a9aa6"/><circle cx="34" cy="-378" r="2" fill="#8a9aa6"/>',
           '<circle cx="-40" cy="-316" r="2" fill="#8a9aa6"/><circle cx="40" cy="-316" r="2" fill="#8a9aa6"/>',
           '<path d="M-14-316q14 8 28 0" stroke-width="2.5"/>',
           # the painted tear under the left eye
           '<path d="M-22-338q-4 8 0 12q4-4 0-12z" fill="#7fd6c8" stroke-width="1.5"/>',
           '<circle cx="-38" cy="-342" r="6" fill="#c9a35a"/><circle cx="38" cy="-342" r="6" fill="#c9a35a"/>',
           '<ellipse cx="-26" cy="-326" rx="7" ry="4" fill="#e8a0a0" stroke="none" opacity=".6"/>',
           '<ellipse cx="26" cy="-326" rx="7" ry="4" fill="#e8a0a0" stroke="none" opacity=".6"/>']
    return ''.join(out)


def clown_eyes(closed=False):
    if closed:
        return '<path d="M-28-352q8 6 14 0M14-352q8 6 14 0" stroke-width="3"/>'
    return ('<path d="M-32-364q8-2 16-10M16-374q8 8 16 10" stroke-width="2.5"/>'
            '<ellipse cx="-21" cy="-352" rx="5" ry="7" fill="#211d33"/><ellipse cx="21" cy="-352" rx="5" ry="7" fill="#211d33"/>'
            '<circle cx="-19" cy="-355" r="1.8" fill="#f3e9d2" stroke="none"/><circle cx="23" cy="-355" r="1.8" fill="#f3e9d2" stroke="none"/>')


def clown_hat(over_eyes=False):
    if over_eyes:
        return ('<path d="M-52-322q52-14 104 0l-6-10-40-80q-10-8-14 0l-40 80z" fill="#2f3a5a" transform="rotate(-8 0 -330)"/>'
                '<path d="M-52-322q52-14 104 0" stroke="#b98a4a" stroke-width="6" transform="rotate(-8 0 -330)"/>'
                '<circle cx="-4" cy="-414" r="9" fill="#a8463f" transform="rotate(-8 0 -330)"/>')
    return ('<path d="M-44-382q44-12 88 0l-36-88q-8-8-16 0z" fill="#2f3a5a"/>'
            '<path d="M8-470l34 86q-14-3-26-4z" fill="#232a44" stroke="none"/>'
            '<path d="M-22-420q4-20 12-36" stroke="#4a5a80" stroke-width="3"/>'
            '<path d="M-44-382q44-12 88 0" stroke="#b98a4a" stroke-width="6"/>'
            '<circle cx="0" cy="-472" r="9" fill="#a8463f"/>')


def clown_fallen():
    """The clown sat down hard, legs out, its hat over its eyes."""
    legs = ('<path d="M-20-40l-90 20M20-40l80 24" stroke-width="15"/><path d="M-20-40l-90 20M20-40l80 24" stroke="#e9dcc0" stroke-width="9"/>'
            '<path d="M-110-34q-18-10-24 14l28 8zM100-22q18-12 26 10l-28 10z" fill="#211d33"/>')
    body = ('<g transform="translate(0 140)">' + clown_body() + '</g>')
    arms = ('<path d="M-40-130q-50 30-60 110" stroke-width="22"/><path d="M-40-130q-50 30-60 110" stroke="#e9dcc0" stroke-width="15"/>'
            '<circle cx="-100" cy="-20" r="14" fill="#f7f1e2"/>'
            '<path d="M40-130q50 30 62 110" stroke-width="22"/><path d="M40-130q50 30 62 110" stroke="#e9dcc0" stroke-width="15"/>'
            '<circle cx="102" cy="-20" r="14" fill="#f7f1e2"/>')
    head = ('<g transform="translate(0 140) rotate(6 0 -340)">' + clown_face() +
            '<path d="M-14-316q14 -6 28 0" stroke-width="2.5"/>' + clown_hat(True) + '</g>')
    stars = ''.join('<path d="M%d %dl4 10 10 2-8 6 2 10-8-6-8 6 2-10-8-6 10-2z" fill="#f6d48a" stroke-width="1.5"/>' % (x, y)
                    for x, y in [(-70, -270), (60, -290), (0, -310)])
    return ('<ellipse cx="0" cy="0" rx="130" ry="12" fill="#211d33" opacity=".45" stroke="none"/>' + arms + body + legs + head + stars)


def clown_bow():
    """The clown bent over the ticket with its punch (the after)."""
    return ('<g>' + clown_legs() + '</g>'
            '<g transform="rotate(28 0 -150)">' + clown_body() +
            clown_face() + '<g transform="translate(0 6)">' + clown_eyes(True) + '</g>' + clown_hat() + '</g>'
            '<path d="M40-250q40 40 80 60" stroke-width="22"/><path d="M40-250q40 40 80 60" stroke="#e9dcc0" stroke-width="15"/>'
            '<g transform="translate(126 -188) rotate(-30)"><path d="M-6 0l-10 40q8 6 14 0l6-36z" fill="#b98a4a"/>'
            '<path d="M4 0l16 38q-6 8-14 2l-10-36z" fill="#c9a35a"/></g>')


def hero_sit_legs():
    """The protagonist's legs as it sits in the sawdust facing us: the knees
    up, the boots splayed in front."""
    return ('<path d="M-18-22l-10 14M18-22l10 14" stroke-width="13"/><path d="M-18-22l-10 14M18-22l10 14" stroke="#9fb0b8" stroke-width="7"/>'
            '<path d="M-20 4v-18h-18q-16 2-18 18zM20 4v-18h18q16 2 18 18z" fill="#6b4a38"/>')


def balls():
    return ''.join('<circle cx="%d" cy="%d" r="14" fill="%s"/><path d="M%d %dq6-4 10 0" stroke="#f3e9d2" stroke-width="2"/>'
                   % (x, y, c, x - 6, y - 4) for x, y, c in [(0, 0, '#a8463f'), (0, 0, '#7fd6c8'), (0, 0, '#b98a4a')][:1])


def clown_svg():
    body = [soft('pierrot_shadow', '<ellipse rx="70" ry="10" fill="#211d33" opacity=".45"/>'),
            piece('pierrot_clown_legs', clown_legs()),
            piece('pierrot_clown_body', clown_body()),
            piece('pierrot_clown_arm_l', clown_arm(-1)),
            piece('pierrot_clown_arm_r', clown_arm(1)),
            piece('pierrot_clown_arm_up', clown_arm(1, up=True), hidden=True),
            piece('pierrot_clown_arm_l_up', clown_arm(-1, up=True), hidden=True),
            piece('pierrot_clown_face', clown_face()),
            piece('pierrot_clown_eyes', clown_eyes()),
            piece('pierrot_clown_eyes_closed', clown_eyes(True), hidden=True),
            piece('pierrot_clown_hat', clown_hat()),
            piece('pierrot_clown_fallen', clown_fallen(), hidden=True),
            piece('pierrot_clown_bow', clown_bow(), hidden=True),
            piece('pierrot_ball_red', '<circle r="14" fill="#a8463f"/><path d="M-6-5q6-4 10 0" stroke="#f3e9d2" stroke-width="2"/>', hidden=True),
            piece('pierrot_ball_blue', '<circle r="14" fill="#7fd6c8"/><path d="M-6-5q6-4 10 0" stroke="#f3e9d2" stroke-width="2"/>', hidden=True),
            piece('pierrot_ball_gold', '<circle r="14" fill="#b98a4a"/><path d="M-6-5q6-4 10 0" stroke="#f3e9d2" stroke-width="2"/>', hidden=True),
            piece('pierrot_hero_legs_sit', hero_sit_legs(), hidden=True),
            piece('pierrot_star', '<path d="M0-14l4 10 10 2-8 6 2 10-8-6-8 6 2-10-8-6 10-2z" fill="#f6d48a" stroke-width="1.5"/>', hidden=True)]
    return ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="-160 -500 320 520" width="320" height="520">\n'
            '<!-- The tin clown, feet on the origin: its standing pieces, the raised arm, the fallen pose with its '
            'hat over its eyes and the bow over the punch; its juggling balls; and the protagonist\'s legs as it '
            'sits on the ring\'s curb. -->\n'
            + DEFS + '\n<g stroke="%s" stroke-width="3" stroke-linejoin="round" stroke-linecap="round" fill="none">\n' % INK
            + ''.join(body) + '</g>\n</svg>\n')


if __name__ == '__main__':
    with open(os.path.join(HERE, 'tent.svg'), 'w', encoding='utf-8') as out:
        out.write(tent())
    with open(os.path.join(HERE, 'clown.svg'), 'w', encoding='utf-8') as out:
        out.write(clown_svg())
    print('wrote tent.svg and clown.svg')
