#!/usr/bin/env python3
"""Writes stage 13's drawings: the belly of the whale ferry (belly.svg) and
the whale's speaking horn and mouth (whale.svg).

The cabin is drawn in perspective from its tail end towards the open mouth:
each rib is the same arched cross-section, scaled about the vanishing point,
so that the arches, the floor and the rows of benches all meet there. Run it
again after an edit:

    python3 assets/stages/13-whale/draw.py
"""

import math
import os
import random

HERE = os.path.dirname(os.path.abspath(__file__))
INK = '#211d33'
VX, VY = 320.0, 380.0
HERO_X, HERO_Y = 200, 800
LANTERN = (HERO_X, HERO_Y - 200)

FILTER = ('<filter id="hand" x="-20%" y="-20%" width="140%" height="140%"><feTurbulence baseFrequency=".03" '
          'numOctaves="2" seed="13"/><feDisplacementMap in="SourceGraphic" scale="3.2" xChannelSelector="R" '
          'yChannelSelector="G"/></filter>')


def f(v):
    return ('%.1f' % v).rstrip('0').rstrip('.')


def section(s):
    """The cabin's cross-section at depth scale s: centre, radii, floor."""
    return VX, VY + 40 * s, 560 * s, 600 * s, VY + 480 * s


def half_floor(s):
    cx, cy, rx, ry, yf = section(s)
    return rx * math.sqrt(1 - ((yf - cy) / ry) ** 2)


def arch(s, inset=0.0):
    """The arch of the cross-section at s, from the floor on the left over the
    ceiling to the floor on the right; inset shrinks it towards its inside."""
    cx, cy, rx, ry, yf = section(s)
    rx, ry = rx - inset, ry - inset
    hx = rx * math.sqrt(max(0.0, 1 - ((yf - cy) / ry) ** 2))
    return 'M%s %sA%s %s 0 1 1 %s %s' % (f(cx - hx), f(yf), f(rx), f(ry), f(cx + hx), f(yf))


def on_arch(s, t, inset=0.0):
    """A point of the arch at s: t runs from 0 (left floor) to 1 (right floor)."""
    cx, cy, rx, ry, yf = section(s)
    rx, ry = rx - inset, ry - inset
    lift = math.asin(min(1.0, (yf - cy) / ry))
    a = (math.pi - lift) + (math.pi + 2 * lift) * t
    return cx + rx * math.cos(a), cy + ry * math.sin(a)


def piece(name, body, hidden=False, extra=''):
    return '<g id="%s" class="piece" filter="url(#hand)"%s%s>\n%s\n</g>\n' % (
        name, ' display="none"' if hidden else '', extra, body)


def soft(name, body, hidden=False):
    """A piece of soft light or dark: no wobble, stored at one pixel a unit."""
    return '<g id="%s" class="piece" data-density="1"%s>\n%s\n</g>\n' % (
        name, ' display="none"' if hidden else '', body)


RIBS = [0.8, 0.62, 0.48, 0.37, 0.285, 0.22]
MOUTH = 0.17
ROWS = [0.235, 0.3, 0.38, 0.47, 0.58, 0.71]


def outside(dawn=False):
    """What the open mouth shows: the pier and the far town, by night or at dawn, at the far shore."""
    cx, cy, rx, ry, yf = section(MOUTH)
    clip = '<clipPath id="%s"><path d="%sz"/></clipPath>' % ('mouthclip_d' if dawn else 'mouthclip', arch(MOUTH))
    cid = 'mouthclip_d' if dawn else 'mouthclip'
    sky = 'url(#dawnSky)' if dawn else 'url(#nightSky)'
    water = '#7a5a6e' if dawn else '#1d2c4a'
    shine = '#f3c58a' if dawn else '#c9d6e8'
    out = [clip, '<g clip-path="url(#%s)">' % cid,
           '<rect x="%s" y="%s" width="%s" height="%s" fill="%s" stroke="none"/>' % (
               f(cx - rx - 5), f(cy - ry - 5), f(2 * rx + 10), f(ry + 100), sky)]
    if not dawn:
        random.seed(4)
        for _ in range(14):
            x = cx - rx + random.random() * 2 * rx
            y = cy - ry + random.random() * ry * 0.9
            out.append('<circle cx="%s" cy="%s" r="%s" fill="#f3e9d2" stroke="none" opacity=".8"/>' % (
                f(x), f(y), f(0.8 + random.random() * 1.2)))
        out.append('<path d="M%s %sa11 11 0 1 0 9 -16a9 9 0 1 1 -9 16z" fill="#f3e9d2" stroke="none"/>' % (
            f(cx + 38), f(cy - 52)))
    else:
        out.append('<circle cx="%s" cy="%s" r="30" fill="#ffe2b0" stroke="none" opacity=".5"/>' % (f(cx - 30), f(yf - 58)))
        out.append('<circle cx="%s" cy="%s" r="18" fill="#ffd9a0" stroke="none"/>' % (f(cx - 30), f(yf - 58)))
    if not dawn:
        # the marsh town on its stilts, a few windows still lit
        out.append('<path d="M%s %sv-22h10v-12h8v12h12v-30l8-8 8 8v30h14v-18h10v18h16v-10h12v10h10v40z" '
                   'fill="#34304a" stroke="none"/>' % (f(cx - 92), f(yf - 20)))
        for wx, wy in [(-64, -46), (-36, -60), (-34, -44), (6, -30), (30, -26)]:
            out.append('<rect x="%s" y="%s" width="4" height="5" fill="#ffd27a" stroke="none"/>' % (
                f(cx + wx), f(yf + wy)))
    else:
        # the far shore: a green hill, new roofs, a lighthouse, gulls
        out.append('<path d="M%s %sq50-46 110-30q40-26 90 6v40h-200z" fill="#6a5a6a" stroke="none"/>' % (
            f(cx - 100), f(yf - 18)))
        for hx, hy in [(-60, -40), (-34, -48), (14, -46), (40, -38)]:
            out.append('<path d="M%s %sh14v-10l-7-7-7 7z" fill="#8a5a5a" stroke="none"/>' % (f(cx + hx), f(yf + hy + 12)))
        out.append('<path d="M%s %sl4-40h6l4 40z" fill="#f3e9d2" stroke="none"/>' % (f(cx + 62), f(yf - 20)))
        out.append('<path d="M%s %sh8v-8h-8z" fill="#a8463f" stroke="none"/>' % (f(cx + 65), f(yf - 62)))
        for gx, gy in [(-20, -80), (-6, -90), (30, -74)]:
            out.append('<path d="M%s %sq4-4 8 0q4-4 8 0" fill="none" stroke="#5a3f56" stroke-width="1.6"/>' % (
                f(cx + gx), f(yf + gy)))
    out.append('<rect x="%s" y="%s" width="%s" height="40" fill="%s" stroke="none"/>' % (
        f(cx - rx), f(yf - 20), f(2 * rx), water))
    for k in range(5):
        y = yf - 16 + k * 4
        out.append('<path d="M%s %sh%s" stroke="%s" stroke-width="1.6" opacity=".55"/>' % (
            f(cx - 40 + k * 9 - (k % 2) * 20), f(y), f(30 - k * 3), shine))
    # the pier's posts and planks, coming to the mouth
    out.append('<path d="M%s %sl-40 22h130l-40-22z" fill="#4a3a3a" stroke-width="2"/>' % (f(cx - 30), f(yf - 4)))
    for px in (-44, -20, 34, 58):
        out.append('<path d="M%s %sv22" stroke-width="3"/>' % (f(cx + px), f(yf + 2)))
    out.append('</g>')
    return ''.join(out)


def back():
    """The lit cabin without its near props: skin, stringers, floor, the far
    mouth, the ribs, the portholes, the benches."""
    out = []
    out.append('<rect x="-100" y="-150" width="840" height="1420" fill="#2f4b57" stroke="none"/>')
    # the skin's light: brighter round the ridge where the lamps hang
    out.append('<rect x="-100" y="-150" width="840" height="1420" fill="url(#skinLight)" stroke="none"/>')
    # stringers: the hull's long plates, all running to the mouth
    for k in range(-9, 10):
        a = math.pi * (0.5 + k / 10.5)
        x2, y2 = VX + 1500 * math.cos(a + math.pi), VY - 1500 * math.sin(a)
        out.append('<path d="M%s %sL%s %s" stroke="#27404b" stroke-width="%s" opacity=".9"/>' % (
            f(VX), f(VY), f(x2), f(y2), '2.5'))
    # the floor: planks running to the mouth
    hf0, hf1 = half_floor(MOUTH), half_floor(1.85)
    y0, y1 = VY + 480 * MOUTH, VY + 480 * 1.85
    out.append('<path d="M%s %sL%s %sL%s %sL%s %sz" fill="#5b4636"/>' % (
        f(VX - hf0), f(y0), f(VX + hf0), f(y0), f(VX + hf1), f(y1), f(VX - hf1), f(y1)))
    out.append('<path d="M%s %sL%s %sL%s %sL%s %sz" fill="url(#floorShade)" stroke="none"/>' % (
        f(VX - hf0), f(y0), f(VX + hf0), f(y0), f(VX + hf1), f(y1), f(VX - hf1), f(y1)))
    for k in range(-6, 7):
        x1 = VX + k * hf1 / 6.5
        out.append('<path d="M%s %sL%s %s" stroke="#3f2f26" stroke-width="2"/>' % (
            f(VX + k * hf0 / 6.5), f(y0), f(x1), f(y1)))
    # the aisle's runner
    out.append('<path d="M%s %sL%s %sL%s %sL%s %sz" fill="#7a3a36" stroke-width="2"/>' % (
        f(VX - 14), f(y0), f(VX + 14), f(y0), f(VX + 150), f(y1), f(VX - 150), f(y1)))
    out.append('<path d="M%s %sL%s %sM%s %sL%s %s" stroke="#c98a5a" stroke-width="2" stroke-dasharray="6 7" '
               'opacity=".8"/>' % (f(VX - 10), f(y0), f(VX - 130), f(y1), f(VX + 10), f(y0), f(VX + 130), f(y1)))
    # the far mouth: what lies outside, then its lips and baleen
    out.append(outside())
    cx, cy, rx, ry, yf = section(MOUTH)
    # the bays between the ribs, from far to near: portholes on the right wall
    for i, s in enumerate(reversed(RIBS)):
        cx, cy, rx, ry, yf = section(s)
        out.append('<path d="%s" fill="none" stroke="#233a44" stroke-width="%s" opacity=".8"/>' % (
            arch(s, -40 * s), f(30 * s)))
    # the soft folds of the hide between the ribs, and a few streaks of wet
    ribs = [1.0] + RIBS
    for sa, sb in zip(ribs, ribs[1:]):
        sm = math.sqrt(sa * sb)
        out.append('<path d="%s" fill="none" stroke="#223944" stroke-width="%s" opacity=".7"/>' % (
            arch(sm), f(6 * sm + 1)))
        out.append('<path d="%s" fill="none" stroke="#4d7280" stroke-width="%s" opacity=".4"/>' % (
            arch(sm, 5 * sm), f(2.4 * sm + 0.4)))
    random.seed(9)
    for _ in range(18):
        s = 0.3 + random.random() * 0.6
        t_ = random.choice([random.uniform(0.05, 0.3), random.uniform(0.7, 0.95)])
        x, y = on_arch(s, t_, -8 * s)
        out.append('<path d="M%s %sq%s %s 0 %s" stroke="#3d6270" stroke-width="%s" fill="none" opacity=".6"/>' % (
            f(x), f(y), f(3 * s), f(20 * s), f(50 * s), f(2.5 * s + 0.5)))
    for s in [0.25, 0.325, 0.425, 0.55]:
        cx, cy, rx, ry, yf = section(s)
        px, py = cx + rx * 0.985, cy - 20 * s
        prx, pry = 20 * s + 6, 50 * s
        out.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#b98a4a" stroke-width="2.5"/>' % (
            f(px), f(py), f(prx + 6 * s + 2), f(pry + 10 * s + 2)))
        out.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="url(#porthole)" stroke-width="2"/>' % (
            f(px), f(py), f(prx), f(pry)))
        out.append('<path d="M%s %sq%s %s 0 %s" stroke="#e8f0ff" stroke-width="2" fill="none" opacity=".7"/>' % (
            f(px - prx * 0.35), f(py - pry * 0.7), f(-prx * 0.3), f(pry * 0.2), f(pry * 0.45)))
        # the night water outside, its little waves catching the moon
        for k in range(2):
            wy = py + pry * (0.3 + 0.28 * k)
            out.append('<path d="M%s %sq%s %s %s 0t%s 0" stroke="#9fb8dc" stroke-width="%s" fill="none" opacity=".8"/>' % (
                f(px - prx * 0.5 + k * prx * 0.15), f(wy), f(prx * 0.25), f(-pry * 0.08), f(prx * 0.5), f(prx * 0.4), f(1.2 + s * 1.5)))
    # the ribs: great bone-pale arches, knobbed where they meet the floor and
    # the backbone along the ridge, with the fine grain and the cracks of old bone
    rnd = random.Random(21)
    for s in reversed(RIBS):
        w = 46 * s
        cx, cy, rx, ry, yf = section(s)
        out.append('<path d="%s" fill="none" stroke="%s" stroke-width="%s"/>' % (arch(s), INK, f(w + 6)))
        out.append('<path d="%s" fill="none" stroke="#e3d6ba" stroke-width="%s"/>' % (arch(s), f(w)))
        out.append('<path d="%s" fill="none" stroke="#b9a888" stroke-width="%s" opacity=".8"/>' % (
            arch(s, w * 0.3), f(w * 0.32)))
        out.append('<path d="%s" fill="none" stroke="#fbf4e2" stroke-width="%s" opacity=".85"/>' % (
            arch(s, -w * 0.28), f(w * 0.14)))
        # the grain: short strokes along the bone, and a crack here and there
        for k in range(3, 46):
            t0 = k / 48 + rnd.uniform(-0.004, 0.004)
            if rnd.random() < 0.45:
                continue
            off = rnd.uniform(-0.3, 0.3) * w
            x0, y0 = on_arch(s, t0, off)
            x1, y1 = on_arch(s, t0 + rnd.uniform(0.008, 0.02), off)
            out.append('<path d="M%s %sL%s %s" stroke="#a4937a" stroke-width="%s" opacity=".7"/>' % (
                f(x0), f(y0), f(x1), f(y1), f(1.2 * s + 0.5)))
        for t0 in (0.18 + rnd.uniform(0, 0.05), 0.78 + rnd.uniform(0, 0.05)):
            x0, y0 = on_arch(s, t0, -w * 0.5)
            x1, y1 = on_arch(s, t0 + 0.004, -w * 0.05)
            out.append('<path d="M%s %sL%s %s" stroke="%s" stroke-width="%s"/>' % (
                f(x0), f(y0), f(x1), f(y1), INK, f(1.4 * s + 0.6)))
        # the knobbed feet of the rib on the floor
        for t0 in (0.0, 1.0):
            x0, y0 = on_arch(s, t0)
            out.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#e3d6ba" stroke-width="%s"/>' % (
                f(x0), f(y0 - 6 * s), f(w * 0.85), f(w * 0.6), f(3 * s + 1)))
            out.append('<path d="M%s %sq%s %s %s 0" fill="none" stroke="#fbf4e2" stroke-width="%s"/>' % (
                f(x0 - w * 0.45), f(y0 - w * 0.5), f(w * 0.45), f(-w * 0.25), f(w * 0.9), f(2 * s + 0.6)))
        # the backbone's knuckle where the rib meets the ridge
        top = cy - ry
        out.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#e3d6ba" stroke-width="%s"/>' % (
            f(VX), f(top + w * 0.3), f(w * 1.2), f(w * 0.75), f(3 * s + 1)))
        out.append('<path d="M%s %sq%s %s %s 0" fill="none" stroke="#b9a888" stroke-width="%s"/>' % (
            f(VX - w * 0.7), f(top + w * 0.5), f(w * 0.7), f(w * 0.4), f(w * 1.4), f(2 * s + 0.6)))
    # the lamps' chains and holders along the ridge (their glass is drawn lit or dark apart)
    for s in RIBS[1:]:
        cx, cy, rx, ry, yf = section(s)
        top = cy - ry + 23 * s
        out.append('<path d="M%s %sv%s" stroke="#8a7c66" stroke-width="%s" stroke-dasharray="%s %s"/>' % (
            f(VX), f(top), f(60 * s), f(3 * s + 1), f(6 * s + 1), f(3 * s + 1)))
        out.append('<path d="M%s %sh%sl%s %sh%sz" fill="#b98a4a" stroke-width="2"/>' % (
            f(VX - 16 * s), f(top + 60 * s), f(32 * s), f(-6 * s), f(10 * s), f(-20 * s)))
    return ''.join(out)


def bench(s, side):
    """One bench of a row at depth s, seen from behind; side -1 left, 1 right."""
    cx, cy, rx, ry, yf = section(s)
    hf = half_floor(s)
    inner, outer = 62 * s, hf - 28 * s
    x0, x1 = (VX - outer, VX - inner) if side < 0 else (VX + inner, VX + outer)
    top, seat = yf - 330 * s, yf - 165 * s
    r = 16 * s
    out = ['<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s" stroke="none" opacity=".35"/>' % (
        f((x0 + x1) / 2), f(yf), f((x1 - x0) / 2 + 6 * s), f(14 * s), INK)]
    for lx in (x0 + 16 * s, x1 - 16 * s):
        out.append('<path d="M%s %sV%s" stroke-width="%s"/>' % (f(lx), f(seat), f(yf), f(9 * s + 2)))
        out.append('<path d="M%s %sV%s" stroke="#8a6a48" stroke-width="%s"/>' % (f(lx), f(seat), f(yf - 1), f(9 * s - 1)))
    # the seat's edge, a little wider than the back, then the back with its
    # rounded shoulders, its slats and its rail
    out.append('<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="#5a3826"/>' % (
        f(x0 - 6 * s), f(seat - 4 * s), f(x1 - x0 + 12 * s), f(22 * s), f(6 * s)))
    w = x1 - x0
    out.append('<path d="M%s %sV%sq0-%s %s-%sH%sq%s 0 %s %sV%sz" fill="#8a5a3c"/>' % (
        f(x0), f(seat), f(top + 30 * s), f(30 * s), f(30 * s), f(30 * s), f(x1 - 30 * s), f(30 * s), f(30 * s),
        f(30 * s), f(seat)))
    out.append('<path d="M%s %sV%sq0-%s %s-%s" fill="none" stroke="#6e4630" stroke-width="%s"/>' % (
        f(x0 + 8 * s), f(seat - 4), f(top + 32 * s), f(22 * s), f(22 * s), f(22 * s), f(10 * s)))
    out.append('<path d="M%s %sH%s" stroke="#c08a5c" stroke-width="%s" opacity=".85"/>' % (
        f(x0 + 30 * s), f(top + 8 * s), f(x1 - 30 * s), f(6 * s + 1)))
    out.append('<path d="M%s %sH%s" stroke="#5a3826" stroke-width="%s"/>' % (
        f(x0 + 6 * s), f(top + 48 * s), f(x1 - 6 * s), f(4 * s + 1)))
    n = max(3, int(w / (34 * s)))
    for k in range(1, n):
        x = x0 + w * k / n
        out.append('<path d="M%s %sV%s" stroke="#6a4430" stroke-width="%s"/>' % (
            f(x), f(top + 54 * s), f(seat - 10 * s), f(2.5 * s + 0.8)))
    # a brass seat number on the back
    out.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#d9b070" stroke-width="%s"/>' % (
        f(x1 - 40 * s if side < 0 else x0 + 40 * s), f(top + 60 * s), f(14 * s), f(10 * s), f(1.5)))
    return ''.join(out)


def benches():
    out = []
    for s in ROWS:
        out.append(bench(s, -1) + bench(s, 1))
    return ''.join(out)


def lamps(lit, night=False):
    """The lamps' globes on the ridge: lit, out, or out and seen in the dark."""
    out = []
    for s in RIBS[1:]:
        cx, cy, rx, ry, yf = section(s)
        y = cy - ry + 23 * s + 60 * s + 10 * s + 18 * s
        r = 18 * s
        if lit:
            out.append('<circle cx="%s" cy="%s" r="%s" fill="#fff1c4"/>' % (f(VX), f(y), f(r)))
            out.append('<circle cx="%s" cy="%s" r="%s" fill="#ffd27a" stroke="none"/>' % (f(VX), f(y + r * 0.2), f(r * 0.6)))
            out.append('<path d="M%s %sq%s %s 0 %s" stroke="#ffffff" stroke-width="2" fill="none"/>' % (
                f(VX - r * 0.5), f(y - r * 0.5), f(-r * 0.2), f(r * 0.4), f(r * 0.8)))
        else:
            out.append('<circle cx="%s" cy="%s" r="%s" fill="%s"/>' % (f(VX), f(y), f(r), '#151a28' if night else '#44505a'))
            out.append('<path d="M%s %sq%s %s 0 %s" stroke="%s" stroke-width="2" fill="none"%s/>' % (
                f(VX - r * 0.5), f(y - r * 0.5), f(-r * 0.2), f(r * 0.4), f(r * 0.8), '#6a7890' if night else '#8a98a4',
                ' opacity=".7"' if night else ''))
    return ''.join(out)


def lamp_glow():
    out = []
    for s in RIBS[1:]:
        cx, cy, rx, ry, yf = section(s)
        y = cy - ry + 23 * s + 88 * s
        out.append('<circle cx="%s" cy="%s" r="%s" fill="url(#lampGlow)" stroke="none"/>' % (f(VX), f(y), f(240 * s + 30)))
        # and its warm pool on the floor below
        out.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="url(#lampGlow)" stroke="none" opacity=".7"/>' % (
            f(VX), f(yf - 6 * s), f(260 * s), f(46 * s)))
    return ''.join(out)


def net():
    """The luggage net high on the left wall, a forgotten umbrella in it."""
    out = ['<path d="M-100 150L150 118" stroke="#b98a4a" stroke-width="6"/>',
           '<path d="M-100 150L150 118" stroke="#e0bf7c" stroke-width="2"/>',
           '<path d="M-96 150Q20 208 146 120" fill="#4a5a62" fill-opacity=".5" stroke-width="2.5"/>']
    for k in range(9):
        x = -90 + k * 28
        out.append('<path d="M%s %sl%s %s" stroke="#c9b48a" stroke-width="1.6"/>' % (f(x), f(149 - k * 3.5), f(12), f(40 - abs(k - 4) * 6)))
    out.append('<path d="M-70 170Q20 200 130 136" stroke="#c9b48a" stroke-width="1.6" fill="none"/>')
    # the umbrella, its crook hanging over the rail
    out.append('<path d="M40 120l60-10 6 8-64 14z" fill="#5a3f6a"/>')
    out.append('<path d="M104 114q14-2 14 10t-10 10" fill="none" stroke-width="5"/>')
    out.append('<path d="M104 114q14-2 14 10t-10 10" fill="none" stroke="#8a5a3c" stroke-width="2.5"/>')
    # a small suitcase beside it
    out.append('<rect x="-60" y="118" width="62" height="36" rx="5" fill="#8a4a3c" transform="rotate(-7 -30 136)"/>')
    out.append('<path d="M-40 118q10-10 20 0" fill="none" stroke-width="3" transform="rotate(-7 -30 136)"/>')
    out.append('<path d="M-56 134h54" stroke="#d9b070" stroke-width="3" transform="rotate(-7 -30 136)"/>')
    return ''.join(out)


def ring():
    """The life ring on the left wall, low, beside the last row."""
    cx, cy = 18, 640
    out = ['<ellipse cx="%s" cy="%s" rx="40" ry="46" fill="#f3e9d2"/>' % (cx, cy),
           '<ellipse cx="%s" cy="%s" rx="18" ry="22" fill="#2f4b57"/>' % (cx, cy)]
    for a in (30, 120, 210, 300):
        r = math.radians(a)
        out.append('<path d="M%s %sL%s %s" stroke="#a8463f" stroke-width="14"/>' % (
            f(cx + 20 * math.cos(r)), f(cy + 24 * math.sin(r)), f(cx + 38 * math.cos(r)), f(cy + 44 * math.sin(r))))
    out.append('<ellipse cx="%s" cy="%s" rx="40" ry="46" fill="none"/>' % (cx, cy))
    out.append('<ellipse cx="%s" cy="%s" rx="18" ry="22" fill="none"/>' % (cx, cy))
    out.append('<path d="M%s %sq-12 24 4 60" fill="none" stroke="#c9b48a" stroke-width="3"/>' % (cx - 30, cy + 20))
    out.append('<path d="M%s %sq-10 -14 -2 -28" fill="none" stroke="#fff8ea" stroke-width="3" opacity=".8"/>' % (cx - 26, cy + 4))
    return ''.join(out)


def bucket():
    """The tin bucket under the drip, at the right, and the drip from the rib."""
    x, y = 72, 790
    return ('<ellipse cx="%d" cy="%d" rx="40" ry="8" fill="%s" stroke="none" opacity=".4"/>' % (x, y + 2, INK) +
            '<path d="M%d %dl8 56h48l8-56z" fill="#8fa3ad"/>' % (x - 32, y - 58) +
            '<path d="M%d %dl4 50h10l-3-50z" fill="#6d8690" stroke="none"/>' % (x + 14, y - 56) +
            '<ellipse cx="%d" cy="%d" rx="32" ry="8" fill="#3d5866"/>' % (x, y - 58) +
            '<ellipse cx="%d" cy="%d" rx="22" ry="4" fill="#7fa8c0" stroke="none"/>' % (x, y - 57) +
            '<path d="M%d %dq32 -40 64 0" fill="none" stroke-width="2.5"/>' % (x - 32, y - 58) +
            '')


def ticket():
    return ('<g transform="translate(-222 4) rotate(-14 548 786)"><rect x="528" y="776" width="44" height="22" rx="2" fill="#f3e9d2"/>'
            '<path d="M536 776v22" stroke-dasharray="3 3" stroke-width="1.5"/><path d="M542 784h22M542 790h16" '
            'stroke="#a8463f" stroke-width="2"/></g>')


SEAT_X = 450


def chair(x, y, patch):
    """A seat of the cabin's last row, drawn at the small seat's size about
    its foot; the clip scales the grown-ups' one up."""
    out = ['<ellipse cx="%d" cy="%d" rx="70" ry="12" fill="%s" stroke="none" opacity=".4"/>' % (x, y, INK)]
    for lx in (x - 44, x + 40):
        out.append('<path d="M%d %dV%d" stroke-width="11"/><path d="M%d %dV%d" stroke="#8a6a48" stroke-width="6"/>' % (
            lx, y - 96, y - 2, lx, y - 96, y - 4))
    # the back, turned a little towards us
    out.append('<path d="M%d %dq-4-90 6-150q50-10 92 4q8 60 2 146z" fill="#8a5a3c"/>' % (x - 54, y - 108))
    out.append('<path d="M%d %dq-2-70 8-132q30-6 60 2q6 56 2 130z" fill="#a8463f"/>' % (x - 40, y - 112))
    out.append('<path d="M%d %dq-1-60 6-118" stroke="#c96a5e" stroke-width="4" fill="none"/>' % (x - 32, y - 118))
    out.append('<path d="M%d %dh6M%d %dh6M%d %dh6" stroke="#d9b070" stroke-width="5"/>' % (
        x - 4, y - 232, x - 4, y - 192, x - 4, y - 152))
    # the seat and its cushion
    out.append('<path d="M%d %dh108l8 18h-124z" fill="#6e4630"/>' % (x - 58, y - 104))
    out.append('<path d="M%d %dq56-22 108 0q4 14-2 20q-52 10-104 0q-6-6-2-20z" fill="#a8463f"/>' % (x - 54, y - 116))
    out.append('<path d="M%d %dq40-12 80-2" stroke="#c96a5e" stroke-width="4" fill="none"/>' % (x - 40, y - 116))
    if patch:
        # the butterfly patch on the cushion
        out.append('<g transform="translate(%d %d) scale(1.3 .8)"><use href="#patch"/>'
                   '<path d="M-13-2q6 6 13 4q7 2 13-4" fill="none" stroke="#f3e9d2" stroke-width="1.2" '
                   'stroke-dasharray="2 2"/></g>' % (x + 6, y - 106))
    else:
        # a grown-up's seat, worn shiny where its passengers sat
        out.append('<path d="M%d %dq20-6 40 0" stroke="#d98a7e" stroke-width="3" fill="none" opacity=".7"/>' % (
            x - 20, y - 110))
    return ''.join(out)


BIG_X, BIG = 598, 1.5
SMALL = 0.85


def seat():
    """The last row, nearest us on the right: a grown-up's seat, and beside
    it the small seat, its cushion mended with the butterfly, with its pole
    and the round hook."""
    x, y = SEAT_X, HERO_Y
    out = ['<g transform="translate(%s %d) scale(%s) translate(%d %d)">%s</g>' % (
        BIG_X, y, BIG, -x, -y, chair(x, y, False))]
    # the pole and its hook arm: the hook hangs just where a lantern's ring would
    px = x - 82
    out.append('<path d="M%d %dV%d" stroke-width="12"/>' % (px, y, 440))
    out.append('<path d="M%d %dV%d" stroke="#b98a4a" stroke-width="7"/>' % (px, y - 2, 442))
    out.append('<path d="M%d %dV%d" stroke="#f0d090" stroke-width="2"/>' % (px - 2, y - 6, 446))
    out.append('<circle cx="%d" cy="436" r="9" fill="#d9a951"/>' % px)
    out.append('<path d="M%d 486H%d" stroke-width="9"/><path d="M%d 486H%d" stroke="#b98a4a" stroke-width="4.5"/>' % (
        px, x, px + 2, x - 2))
    out.append('<path d="M%d 486v14a12 12 0 1 0 12 12" fill="none" stroke-width="8"/>' % x)
    out.append('<path d="M%d 486v14a12 12 0 1 0 12 12" fill="none" stroke="#d9a951" stroke-width="4"/>' % x)
    out.append('<g transform="translate(%d %d) scale(%s) translate(%d %d)">%s</g>' % (
        x, y, SMALL, -x, -y, chair(x, y, True)))
    return ''.join(out)


def darkness():
    """The night in the cabin: all dark but the floor at the protagonist's
    feet, where its lantern shines, and a little moonlight from the far mouth.
    The protagonist stands above it, lit by its own lantern."""
    lx, ly = HERO_X, HERO_Y - 80
    return ('<mask id="darkmask" maskUnits="userSpaceOnUse" x="-100" y="-150" width="840" height="1420">'
            '<rect x="-100" y="-150" width="840" height="1420" fill="#fff" stroke="none"/>'
            '<circle cx="%s" cy="%s" r="150" fill="url(#holeGrad)" stroke="none"/>'
            '<ellipse cx="%s" cy="%s" rx="80" ry="64" fill="url(#holeGrad2)" stroke="none"/></mask>'
            '<rect x="-100" y="-150" width="840" height="1420" fill="#080a18" opacity=".97" stroke="none" mask="url(#darkmask)"/>'
            % (f(lx), f(ly), f(VX), f(VY - 12)))


def glints():
    """What still catches a little light in the dark: the lamp globes, the
    portholes, the drip, the life ring's white."""
    out = []
    for s in RIBS[1:]:
        cx, cy, rx, ry, yf = section(s)
        y = cy - ry + 23 * s + 88 * s
        r = 18 * s
        out.append('<path d="M%s %sq%s %s 0 %s" stroke="#9aa8b8" stroke-width="2" fill="none" opacity=".6"/>' % (
            f(VX - r * 0.5), f(y - r * 0.5), f(-r * 0.2), f(r * 0.4), f(r * 0.8)))
    for s in [0.425, 0.55]:
        cx, cy, rx, ry, yf = section(s)
        px, py = cx + rx * 0.985, cy - 20 * s
        out.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="none" stroke="#5a6888" stroke-width="1.6" opacity=".14"/>' % (
            f(px), f(py), f(20 * s + 6), f(50 * s)))
    out.append('<path d="M72 640q-4 10 0 14q4-4 0-14z" fill="#9ab8d0" stroke="none" opacity=".7"/>')
    return ''.join(out)


DEFS = ('<defs>' + FILTER +
        '<path id="patch" d="M0 0C-4-12-17-12-14-2-13 2-6 1-6 1-13 4-8 13 0 4 8 13 13 4 6 1 6 1 13 2 14-2 17-12 4-12 0 0z" '
        'fill="#7fd6c8" stroke-width="1.8"/>'
        '<radialGradient id="skinLight" cx="320" cy="120" r="620" gradientUnits="userSpaceOnUse">'
        '<stop stop-color="#5d8090" stop-opacity=".75"/><stop offset=".55" stop-color="#3c5f6c" stop-opacity=".35"/>'
        '<stop offset="1" stop-color="#1c2e38" stop-opacity=".6"/></radialGradient>'
        '<linearGradient id="floorShade" x1="0" y1="0" x2="0" y2="1"><stop stop-color="#2c2430" stop-opacity=".6"/>'
        '<stop offset=".5" stop-color="#2c2430" stop-opacity="0"/><stop offset="1" stop-color="#1a1420" stop-opacity=".5"/>'
        '</linearGradient>'
        '<linearGradient id="nightSky" x1="0" y1="0" x2="0" y2="1"><stop stop-color="#1e2448"/>'
        '<stop offset="1" stop-color="#4a4a78"/></linearGradient>'
        '<linearGradient id="dawnSky" x1="0" y1="0" x2="0" y2="1"><stop stop-color="#5a4a7a"/>'
        '<stop offset=".6" stop-color="#d98a6a"/><stop offset="1" stop-color="#f3c58a"/></linearGradient>'
        '<radialGradient id="porthole" cx=".4" cy=".35"><stop stop-color="#4a6a98"/><stop offset="1" stop-color="#1a2848"/>'
        '</radialGradient>'
        '<radialGradient id="lampGlow"><stop stop-color="#ffd98a" stop-opacity=".5"/><stop offset=".4" stop-color="#ffc66b" '
        'stop-opacity=".18"/><stop offset="1" stop-color="#ffc66b" stop-opacity="0"/></radialGradient>'
        '<radialGradient id="holeGrad"><stop stop-color="#000"/><stop offset=".35" stop-color="#000" stop-opacity=".9"/>'
        '<stop offset="1" stop-color="#000" stop-opacity="0"/></radialGradient>'
        '<radialGradient id="holeGrad2"><stop stop-color="#000" stop-opacity=".75"/>'
        '<stop offset="1" stop-color="#000" stop-opacity="0"/></radialGradient>'
        '<radialGradient id="sparkGlow"><stop stop-color="#fff1c4" stop-opacity=".8"/><stop offset="1" '
        'stop-color="#ffc66b" stop-opacity="0"/></radialGradient>'
        '<radialGradient id="hornGleam"><stop stop-color="#ffc66b" stop-opacity=".2"/><stop offset="1" '
        'stop-color="#ffc66b" stop-opacity="0"/></radialGradient>'
        '<radialGradient id="heroGlow"><stop stop-color="#ffd98a" stop-opacity=".45"/><stop offset="1" stop-color="#ffc66b" '
        'stop-opacity="0"/></radialGradient>'
        '<radialGradient id="dawnGlow" cx="320" cy="420" r="520" gradientUnits="userSpaceOnUse">'
        '<stop stop-color="#ffb07a" stop-opacity=".45"/><stop offset="1" stop-color="#c86a5a" stop-opacity=".12"/>'
        '</radialGradient>'
        '</defs>')


def belly():
    body = [piece('whale_back', back() + benches()),
            piece('whale_lamps_lit', lamps(True)),
            piece('whale_lamps_dark', lamps(False), hidden=True),
            piece('whale_lamps_night', lamps(False, night=True), hidden=True),
            soft('whale_glow', lamp_glow()),
            piece('whale_near', net() + ring() + bucket() + ticket()),
            piece('whale_seat', seat()),
            piece('whale_drop', '<path d="M72 598q-5 11 0 16q5-5 0-16z" fill="#bfe0f0" stroke-width="1.5"/>', hidden=True),
            soft('whale_dark', darkness(), hidden=True),
            soft('whale_hero_glow', '<circle cx="%s" cy="%s" r="160" fill="url(#heroGlow)" stroke="none"/>' % LANTERN, hidden=True),
            piece('whale_glints', glints(), hidden=True),
            piece('whale_outside_dawn', outside(dawn=True), hidden=True),
            soft('whale_dawn', '<rect x="-100" y="-150" width="840" height="1420" fill="url(#dawnGlow)" stroke="none"/>', hidden=True)]
    return ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="-100 -150 840 1420" width="840" height="1420">\n'
            '<!-- Stage 13\'s cabin in the belly of the whale ferry, lit: the ribs arching to the far mouth, '
            'the benches facing it, the portholes, the lamps on the ridge; near, the net, the life ring, the '
            'bucket under the drip, the ticket and the small seat on its pole. Hidden groups are the night '
            '(the dark, the unlit lamps, the glints) and the dawn of the after. -->\n'
            + DEFS + '\n<g stroke="%s" stroke-width="3" stroke-linejoin="round" stroke-linecap="round" fill="none">\n' % INK
            + ''.join(body) + '</g>\n</svg>\n')


# --- the whale's speaking horn and mouth -------------------------------------

HX, HY = 480, 290  # the horn bell's centre


def horn_pipe():
    """The tube down from the ceiling, mended with the turquoise patch, and
    the gauge glass that is the whale's eye."""
    x = HX + 46
    (tx, ty), _, _, _ = bell_geometry()
    tube = 'M%d -150V%dQ%d %d %d %d' % (x, HY - 80, HX + 42, HY - 56, tx, ty)
    return ('<path d="%s" stroke-width="26"/>' % tube +
            '<path d="%s" stroke="#b98a4a" stroke-width="20"/>' % tube +
            '<path d="M%d -150V%d" stroke="#f0d090" stroke-width="5"/>' % (x - 5, HY - 80) +
            '<path d="M%d -150V%d" stroke="#8a6430" stroke-width="5"/>' % (x + 6, HY - 82) +
            ''.join('<path d="M%d %dh28" stroke-width="3"/><path d="M%d %dh22" stroke="#d9b070" stroke-width="4"/>' % (
                x - 14, yy, x - 11, yy + 3) for yy in (20, 120)) +
            '<g transform="translate(%d 66) rotate(-8) scale(1.15)"><use href="#patch"/>'
            '<path d="M-13-2q6 6 13 4q7 2 13-4" fill="none" stroke="#f3e9d2" stroke-width="1.2" stroke-dasharray="2 2"/></g>' % x +
            '<circle cx="%d" cy="%d" r="19" fill="#b98a4a"/>' % (x, HY - 118))


def horn_eye(closed=False):
    x, y = HX + 46, HY - 118
    if closed:
        return ('<circle cx="%d" cy="%d" r="12" fill="#8a6430"/>' % (x, y) +
                '<path d="M%d %dq12 7 24 0" fill="none" stroke-width="2.5"/>' % (x - 12, y + 1))
    return ('<circle cx="%d" cy="%d" r="12" fill="#f3e9d2"/>' % (x, y) +
            '<circle cx="%d" cy="%d" r="6" fill="%s" stroke="none"/>' % (x - 3, y + 1, INK) +
            '<circle cx="%d" cy="%d" r="2" fill="#fff" stroke="none"/>' % (x - 5, y - 2))


def bell_geometry():
    """The horn's throat, the centre of its mouth, and the two directions:
    along the horn and across its mouth."""
    ax, ay = -0.608, 0.793
    px, py = 0.793, 0.608
    return (HX + 30, HY - 42), (HX - 16, HY + 18), (ax, ay), (px, py)


def horn_bell():
    """The brass horn, flaring from the tube to its wide mouth, turned down
    towards the passengers."""
    (tx, ty), (cx, cy), (ax, ay), (px, py) = bell_geometry()
    t1, t2 = (tx + 9 * px, ty + 9 * py), (tx - 9 * px, ty - 9 * py)
    m1, m2 = (cx + 48 * px, cy + 48 * py), (cx - 48 * px, cy - 48 * py)
    c1, c2 = (t1[0] + 62 * ax, t1[1] + 62 * ay), (t2[0] + 62 * ax, t2[1] + 62 * ay)
    ang = math.degrees(math.atan2(py, px))
    body = 'M%s %sQ%s %s %s %sA48 22 %s 0 1 %s %sQ%s %s %s %sz' % (
        f(t1[0]), f(t1[1]), f(c1[0]), f(c1[1]), f(m1[0]), f(m1[1]), f(ang), f(m2[0]), f(m2[1]),
        f(c2[0]), f(c2[1]), f(t2[0]), f(t2[1]))
    shade = 'M%s %sQ%s %s %s %sL%s %sQ%s %s %s %sz' % (
        f(t1[0]), f(t1[1]), f(c1[0]), f(c1[1]), f(m1[0]), f(m1[1]),
        f(m1[0] - 16 * px), f(m1[1] - 16 * py), f(c1[0] - 5 * px), f(c1[1] - 5 * py), f(t1[0] - 4 * px), f(t1[1] - 4 * py))
    shine = 'M%s %sQ%s %s %s %s' % (
        f(t2[0] + 4 * px), f(t2[1] + 4 * py), f(c2[0] + 8 * px), f(c2[1] + 8 * py), f(m2[0] + 16 * px), f(m2[1] + 12 * py))
    ell = 'cx="%s" cy="%s" rx="48" ry="22" transform="rotate(%s %s %s)"' % (f(cx), f(cy), f(ang), f(cx), f(cy))
    ell2 = 'cx="%s" cy="%s" rx="36" ry="15" transform="rotate(%s %s %s)"' % (
        f(cx - 3 * ax), f(cy - 3 * ay), f(ang), f(cx - 3 * ax), f(cy - 3 * ay))
    return ('<path d="%s" fill="#b98a4a"/>' % body +
            '<path d="%s" fill="#8a6430" stroke="none"/>' % shade +
            '<path d="%s" fill="none" stroke="#f6dc9a" stroke-width="4"/>' % shine +
            '<ellipse %s fill="#d9a951"/>' % ell +
            '<ellipse %s fill="#3a2a1a" stroke-width="2"/>' % ell2 +
            '<path d="M%s %sq%s %s %s %s" fill="none" stroke="#fff1c4" stroke-width="2.5"/>' % (
                f(cx - 40 * px), f(cy - 40 * py + 4), f(10), f(-14), f(30), f(-10)) +
            '<path d="M%s %sl%s %s" stroke-width="7"/><path d="M%s %sl%s %s" stroke="#d9b070" stroke-width="4"/>' % (
                f(t2[0] - 2 * px), f(t2[1] - 2 * py), f(22 * px), f(22 * py),
                f(t2[0]), f(t2[1]), f(18 * px), f(18 * py)))


def horn_glint():
    """The horn in the dark, caught by the lantern from below on the left:
    the dim brass of its bell against the night, the black of its mouth, a
    bright rim with a glint where the light strikes it, a streak down its
    flank, and its tube faintly up to the ceiling."""
    (tx, ty), (cx, cy), (ax, ay), (px, py) = bell_geometry()
    t1, t2 = (tx + 9 * px, ty + 9 * py), (tx - 9 * px, ty - 9 * py)
    m1, m2 = (cx + 48 * px, cy + 48 * py), (cx - 48 * px, cy - 48 * py)
    c1, c2 = (t1[0] + 62 * ax, t1[1] + 62 * ay), (t2[0] + 62 * ax, t2[1] + 62 * ay)
    ang = math.degrees(math.atan2(py, px))
    body = 'M%s %sQ%s %s %s %sA48 22 %s 0 1 %s %sQ%s %s %s %sz' % (
        f(t1[0]), f(t1[1]), f(c1[0]), f(c1[1]), f(m1[0]), f(m1[1]), f(ang), f(m2[0]), f(m2[1]),
        f(c2[0]), f(c2[1]), f(t2[0]), f(t2[1]))
    rot = 'transform="rotate(%s %s %s)"' % (f(ang), f(cx), f(cy))
    x = HX + 46
    # the near half of the rim, the one the lantern shines on (the side
    # towards the floor and the protagonist)
    near = 'M%s %sA48 22 %s 0 0 %s %s' % (f(m2[0]), f(m2[1]), f(ang), f(m1[0]), f(m1[1]))
    far = 'M%s %sA48 22 %s 0 0 %s %s' % (f(m1[0]), f(m1[1]), f(ang), f(m2[0]), f(m2[1]))
    tube = 'M%d -150V%dQ%d %d %d %d' % (x, HY - 80, HX + 42, HY - 56, tx, ty)
    gx, gy = cx - 30 * px + 14 * ax, cy - 30 * py + 14 * ay
    star = ''.join('<path d="M%s %sl%s %s" stroke="#fffbe6" stroke-width="2.5"/>' % (
        f(gx - dx), f(gy - dy), f(2 * dx), f(2 * dy)) for dx, dy in [(0, 13), (13, 0), (6, 6), (6, -6)])
    return ('<ellipse cx="%s" cy="%s" rx="74" ry="50" %s fill="url(#hornGleam)" stroke="none"/>' % (
                f(cx), f(cy), rot) +
            '<path d="%s" stroke="#4a3820" stroke-width="18" opacity=".5"/>' % tube +
            '<path d="M%d -150V%d" stroke="#c9a060" stroke-width="3" opacity=".45"/>' % (x - 5, HY - 80) +
            '<path d="%s" fill="#5e4424" stroke="#2a1c10" stroke-width="3"/>' % body +
            '<path d="M%s %sQ%s %s %s %s" fill="none" stroke="#e8c070" stroke-width="4" opacity=".85"/>' % (
                f(t2[0] + 4 * px), f(t2[1] + 4 * py), f(c2[0] + 8 * px), f(c2[1] + 8 * py), f(m2[0] + 14 * px),
                f(m2[1] + 10 * py)) +
            '<ellipse cx="%s" cy="%s" rx="42" ry="17" %s fill="#0c0806" stroke="none"/>' % (
                f(cx - 3 * ax), f(cy - 3 * ay), rot) +
            '<path d="%s" fill="none" stroke="#a07838" stroke-width="5"/>' % far +
            '<path d="%s" fill="none" stroke="#f3c868" stroke-width="7"/>' % near +
            '<path d="%s" fill="none" stroke="#fff1c4" stroke-width="2.5" stroke-dasharray="70 200"/>' % near +
            star)


def horn_voice():
    """The whale's voice, spreading from the horn's mouth while it speaks."""
    _, (cx, cy), (ax, ay), (px, py) = bell_geometry()
    out = []
    for k in range(3):
        d, half = 34 + 16 * k, 22 + 10 * k
        mx, my = cx + d * ax, cy + d * ay
        out.append('<path d="M%s %sQ%s %s %s %s" fill="none" stroke="#f3e9d2" stroke-width="3" opacity="%s"/>' % (
            f(mx - half * px), f(my - half * py), f(mx + 14 * ax), f(my + 14 * ay), f(mx + half * px),
            f(my + half * py), f(0.9 - 0.25 * k)))
    return ''.join(out)


def lips():
    """The whale's own mouth round the far opening: its lips."""
    cx, cy, rx, ry, yf = section(MOUTH)
    upper = ('<path d="%s" fill="none" stroke="%s" stroke-width="22"/>' % (arch(MOUTH, -10), INK) +
             '<path d="%s" fill="none" stroke="#6e4658" stroke-width="16"/>' % arch(MOUTH, -10) +
             '<path d="%s" fill="none" stroke="#9a6a7a" stroke-width="4"/>' % arch(MOUTH, -16))
    for k in range(15):
        t = 0.12 + 0.76 * k / 14
        x, y = on_arch(MOUTH, t)
        ln = 14 + 10 * math.sin(math.pi * t)
        upper += '<path d="M%s %sl%s %s" stroke="#d8ccb0" stroke-width="4"/>' % (
            f(x), f(y), f((VX - x) * 0.12), f(ln))
    return upper


def lower_lip():
    cx, cy, rx, ry, yf = section(MOUTH)
    hx = half_floor(MOUTH) + 10
    return ('<path d="M%s %sq%s 26 %s 0" fill="#6e4658" stroke-width="3"/>' % (f(cx - hx), f(yf - 2), f(hx), f(2 * hx)) +
            '<path d="M%s %sq%s 14 %s 0" fill="none" stroke="#9a6a7a" stroke-width="3"/>' % (
                f(cx - hx + 16), f(yf + 4), f(hx - 16), f(2 * hx - 32)))


def gate(k):
    """The baleen gate that comes down inside the lips, k from 0 (up) to 1."""
    cx, cy, rx, ry, yf = section(MOUTH)
    out = ['<clipPath id="gateclip%d"><path d="%sz"/></clipPath><g clip-path="url(#gateclip%d)">' % (k, arch(MOUTH), k)]
    drop = (ry + 30) * k
    out.append('<rect x="%s" y="%s" width="%s" height="%s" fill="#2a2438"/>' % (
        f(cx - rx), f(cy - ry - 10 - (ry + 30) + drop), f(2 * rx), f(ry + 40)))
    for i in range(13):
        x = cx - rx + 8 + i * (2 * rx - 16) / 12
        out.append('<path d="M%s %sV%s" stroke="#d8ccb0" stroke-width="5"/>' % (
            f(x), f(cy - ry - 10 - (ry + 30) + drop), f(cy - ry + 30 + drop - 10)))
    out.append('</g>')
    return ''.join(out)


def gate_bars():
    """The baleen gate, down, unclipped: the clip moves it and masks it with
    the mouth's opening."""
    cx, cy, rx, ry, yf = section(MOUTH)
    top = cy - ry - 10
    out = ['<rect x="%s" y="%s" width="%s" height="%s" fill="#2a2438" stroke="none"/>' % (
        f(cx - rx - 4), f(top), f(2 * rx + 8), f(yf - top + 4))]
    for i in range(13):
        x = cx - rx + 8 + i * (2 * rx - 16) / 12
        out.append('<path d="M%s %sV%s" stroke="%s" stroke-width="7"/>' % (f(x), f(top), f(yf + 2), INK))
        out.append('<path d="M%s %sV%s" stroke="#d8ccb0" stroke-width="4"/>' % (f(x), f(top), f(yf + 2)))
    out.append('<path d="M%s %sH%s" stroke="#8a7c66" stroke-width="6"/>' % (f(cx - rx), f(yf - 30), f(cx + rx)))
    return ''.join(out)


def bubbles():
    out = []
    for s, dx in [(0.425, 0), (0.55, 0), (0.325, 0)]:
        cx, cy, rx, ry, yf = section(s)
        px, py = cx + rx * 0.985, cy - 20 * s
        for k in range(3):
            out.append('<circle cx="%s" cy="%s" r="%s" fill="none" stroke="#cfe6f5" stroke-width="1.6"/>' % (
                f(px - 4 + k * 5), f(py + 20 * s - k * 16 * s), f(3 + k)))
    return ''.join(out)


def spark(s):
    """A lamp catching: a flash in its globe, rays, and a warm halo."""
    cx, cy, rx, ry, yf = section(s)
    y = cy - ry + 23 * s + 88 * s
    r = 18 * s
    rays = ''.join('<path d="M%s %sL%s %s" stroke="#fff1c4" stroke-width="%s"/>' % (
        f(VX + math.cos(a) * r * 1.4), f(y + math.sin(a) * r * 1.4), f(VX + math.cos(a) * r * 2.8),
        f(y + math.sin(a) * r * 2.8), f(3 * s + 1.5)) for a in [k * math.pi / 4 + 0.3 for k in range(8)])
    return ('<circle cx="%s" cy="%s" r="%s" fill="url(#sparkGlow)" stroke="none"/>' % (f(VX), f(y), f(r * 5)) +
            '<circle cx="%s" cy="%s" r="%s" fill="#fffbe6"/>' % (f(VX), f(y), f(r * 1.05)) + rays)


def whale():
    body = [piece('whale_horn_pipe', horn_pipe()),
            piece('whale_horn_eye', horn_eye()),
            piece('whale_horn_eye_closed', horn_eye(True), hidden=True),
            piece('whale_horn_bell', horn_bell()),
            piece('whale_horn_glint', horn_glint(), hidden=True),
            piece('whale_horn_voice', horn_voice(), hidden=True),
            piece('whale_mouth_hole', '<path d="%sz" fill="#fff" stroke="none"/>' % arch(MOUTH), hidden=True),
            piece('whale_gate_bars', gate_bars(), hidden=True),
            piece('whale_lips', lips()),
            piece('whale_lip_lower', lower_lip()),
            piece('whale_gate', gate(1), hidden=True),
            piece('whale_bubbles', bubbles(), hidden=True)]
    for i, s in enumerate(RIBS[1:]):
        body.append(piece('whale_spark_%d' % (i + 1), spark(s), hidden=True))
    return ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="-100 -150 840 1420" width="840" height="1420">\n'
            '<!-- Stage 13\'s whale, as its passengers meet it: the brass speaking horn on its tube, with the gauge '
            'glass for an eye and the patch on the tube; its lips round the far mouth and the baleen gate. Hidden '
            'groups are the closed eye, the glint in the dark, the gate, the bubbles and the lamps\' sparks. -->\n'
            + DEFS + '\n<g stroke="%s" stroke-width="3" stroke-linejoin="round" '
            'stroke-linecap="round" fill="none">\n' % INK + ''.join(body) + '</g>\n</svg>\n')


def main():
    with open(os.path.join(HERE, 'belly.svg'), 'w', encoding='utf-8') as out:
        out.write(belly())
    with open(os.path.join(HERE, 'whale.svg'), 'w', encoding='utf-8') as out:
        out.write(whale())


if __name__ == '__main__':
    main()
