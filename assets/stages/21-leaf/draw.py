#!/usr/bin/env python3
"""Writes stage 21's two drawings: the hilltop with its one old tree in the
hour before dawn (hill.svg) and the last leaf that hangs on it, with the
things that move in its scenes (leaf.svg).

Everything is drawn where it stands on the hill, so that a clip placing a
piece at 0, 0 shows it in place. The moon stands among the twigs and throws
the leaf's shadow down the slope onto the lid of the tin box. Run it again
after an edit:

    python3 assets/stages/21-leaf/draw.py
"""

import math
import os
import random

HERE = os.path.dirname(os.path.abspath(__file__))
INK = '#211d33'
PATCH = ('<path d="M0 0C-4-12-17-12-14-2-13 2-6 1-6 1-13 4-8 13 0 4 8 13 13 4 6 1 6 1 13 2 14-2 17-12 4-12 0 0z" '
         'fill="#7fd6c8" stroke-width="1.8"/>')

MOON = (390, 168)
STALK = (445, 262)          # where the leaf's stalk meets its twig
BOX = (555, 706)            # the middle of the tin box's front

HEAD = '''<svg xmlns="http://www.w3.org/2000/svg" viewBox="-100 -150 840 1420" width="840" height="1420">
<!-- %s -->
<defs>
  <filter id="hand" x="-20%%" y="-20%%" width="140%%" height="140%%"><feTurbulence baseFrequency=".03" numOctaves="2" seed="21"/><feDisplacementMap in="SourceGraphic" scale="3.5" xChannelSelector="R" yChannelSelector="G"/></filter>
%s
</defs>
<g stroke="#211d33" stroke-width="3" stroke-linejoin="round" stroke-linecap="round">
%s</g>
</svg>
'''


def piece(name, body, hidden=False, extra=''):
    return '<g id="%s" class="piece" filter="url(#hand)"%s%s>\n%s\n</g>\n' % (
        name, ' display="none"' if hidden else '', extra, body)


def plain(name, body, hidden=False):
    """A small piece without the wobble, stored at full density (a sharp shadow)."""
    return '<g id="%s" class="piece"%s>\n%s\n</g>\n' % (name, ' display="none"' if hidden else '', body)


def soft(name, body, hidden=False):
    """A piece of light or air: no wobble, stored at one pixel a unit."""
    return '<g id="%s" class="piece" data-density="1"%s>\n%s\n</g>\n' % (
        name, ' display="none"' if hidden else '', body)


# ---------------------------------------------------------------- the sky

def sky(night=False):
    out = ['<path d="M-100 -150h840v820h-840z" fill="url(#%s)" stroke="none"/>' % ('skyn' if night else 'sky')]
    if not night:
        # the first light over the marsh in the east, on the right
        out.append('<ellipse cx="700" cy="600" rx="520" ry="190" fill="url(#dawn)" stroke="none"/>')
    rnd = random.Random(21 if not night else 12)
    for _ in range(70 if night else 46):
        x, y = rnd.uniform(-100, 740), rnd.uniform(-150, 520)
        if not night and x > 360 and y > 320 - (x - 360) * 0.3:
            continue
        r = rnd.choice([1.2, 1.6, 2.2])
        op = rnd.uniform(.45, .95) * (1 if night else max(.25, 1 - max(0, x - 200) / 700))
        out.append('<circle cx="%.0f" cy="%.0f" r="%.1f" fill="#f3ecd0" stroke="none" opacity="%.2f"/>' % (
            x, y, r, op))
    for x, y in ([(60, 40), (540, -40), (-40, 300)] if not night else [(60, 40), (540, -40), (640, 300), (-40, 300)]):
        out.append('<path d="M%d %dl3 9 9 3-9 3-3 9-3-9-9-3 9-3z" fill="#f3ecd0" stroke="none" opacity=".8"/>' % (
            x, y - 12))
    # thin clouds lit from below on the dawn side
    if not night:
        out.append('<path d="M380 430q60-22 130-8t140-6 120 4" fill="none" stroke="#d8a9a6" stroke-width="7" '
                   'opacity=".55"/>')
        out.append('<path d="M470 470q50-14 110-4t110-4" fill="none" stroke="#e6bfae" stroke-width="5" '
                   'opacity=".5"/>')
    else:
        out.append('<path d="M-100 380q90-20 180-6t160-4" fill="none" stroke="#4b5488" stroke-width="8" '
                   'opacity=".5"/>')
    return ''.join(out)


def moon():
    x, y = MOON
    return ''.join([
        '<circle cx="%d" cy="%d" r="92" fill="url(#halo)" stroke="none"/>' % (x, y),
        '<circle cx="%d" cy="%d" r="34" fill="#f3ecd0"/>' % (x, y),
        '<path d="M%d %da34 34 0 0 0 48 0 38 38 0 0 1-48 0z" fill="#e0d5b2" stroke="none"/>' % (x - 24, y + 12),
        '<circle cx="%d" cy="%d" r="6" fill="#e0d5b2" stroke="none"/>' % (x - 10, y - 10),
        '<circle cx="%d" cy="%d" r="4" fill="#e0d5b2" stroke="none"/>' % (x + 12, y - 2),
        '<circle cx="%d" cy="%d" r="3" fill="#e0d5b2" stroke="none"/>' % (x + 2, y + 14),
    ])


def far(night=False):
    out = []
    # the marsh water under the horizon, with the light lying on it
    out.append('<path d="M-100 560h840v120h-840z" fill="%s" stroke="none"/>' % ('#2f3a66' if night else '#4b557f'))
    if not night:
        out.append('<path d="M300 572h440v90h-440z" fill="url(#water)" stroke="none"/>')
    for i, (x, y, w) in enumerate([(420, 578, 120), (520, 592, 160), (360, 604, 90), (600, 612, 120),
                                  (-60, 590, 100), (120, 606, 80)]):
        out.append('<path d="M%d %dh%d" stroke="%s" stroke-width="3" opacity=".7"/>' % (
            x, y, w, '#8e98c4' if night or x < 300 else '#f0c9b6'))
    # the drowned roofs of the town on the left, standing in the water
    town = ('M-100 572v-40h26v-18l18-16 18 16v26h20v-54h10l4-14 4 14h10v58h30l22-26 22 26v12h26v-36h36v40'
            'h16l14-20 14 20v10h24v-34l16-12 16 12v46z')
    out.append('<path d="%s" fill="%s"/>' % (town, '#1f2448' if night else '#2e3362'))
    for x, y in [(-52, 534), (-8, 512), (96, 550), (160, 548), (228, 550)]:
        if night or x < 100:
            out.append('<rect x="%d" y="%d" width="6" height="8" fill="#e8c77a" stroke="none" opacity=".8"/>' % (
                x, y))
    out.append('<path d="M-100 572h380" stroke="#6b73a4" stroke-width="2" opacity=".6"/>')
    # the whale, waiting at the town's edge, far off to the right
    out.append('<g transform="translate(612 566)">'
               '<path d="M-70 8q6-34 60-36 44-2 70 24l14-14q4 12-2 26 6 8 0 10-70 6-142-10z" fill="%s"/>'
               '<circle cx="-34" cy="-6" r="3" fill="#f3ecd0" stroke="none"/>'
               '<path d="M-16-30q-4-14-12-18M-16-30q2-14 10-18" fill="none" stroke="%s" stroke-width="2.5"/>'
               '</g>' % ('#23294f' if night else '#363b6c', '#8e98c4'))
    return ''.join(out)


# ---------------------------------------------------------------- the hill

def hill(night=False):
    g = '#34434a' if night else '#3c4d4f'
    out = ['<path d="M-100 668q120-40 280-38t300 20 260 36v584h-840z" fill="%s"/>' % g]
    # the far side of the slope falls away in a paler band, lit by the sky
    out.append('<path d="M-100 668q120-40 280-38t300 20 260 36" fill="none" stroke="%s" stroke-width="7" '
               'opacity=".7"/>' % ('#566a78' if night else '#7a8e8a'))
    out.append('<path d="M-100 760q260-30 520-6t320-10v516h-840z" fill="%s" stroke="none" opacity=".85"/>' % (
        '#2d3a42' if night else '#344446'))
    out.append('<path d="M-100 900q300-30 560-4t280-12v386h-840z" fill="%s" stroke="none"/>' % (
        '#27323a' if night else '#2c3a3d'))
    rnd = random.Random(7)
    for _ in range(70):
        x, y = rnd.uniform(-90, 730), rnd.uniform(670, 1250)
        if y < 652 + abs(x - 200) * 0.06:
            continue
        h = rnd.uniform(7, 14) * (1 + (y - 700) / 900)
        c = '#5d7270' if y < 900 else '#4a5c5c'
        out.append('<path d="M%.0f %.0fq-2-%.1f-7-%.1fM%.0f %.0fq0-%.1f 2-%.1fM%.0f %.0fq2-%.1f 7-%.1f" fill="none" '
                   'stroke="%s" stroke-width="2"/>' % (x - 2, y, h * .7, h * .9, x, y, h, h * 1.3, x + 2, y, h * .7,
                                                        h * .8, c))
    # the branches' shadows thrown down the slope by the moon
    sh = 'fill="none" stroke="#1e2630" stroke-width="9" opacity=".45"'
    out.append('<path d="M300 742q60 6 120 4t130-14" %s/>' % sh)
    out.append('<path d="M420 748q30-20 40-36M500 738q20 8 50 6" %s/>' % sh.replace('9', '6'))
    out.append('<path d="M280 760q-70 20-150 24" %s/>' % sh.replace('9', '12'))
    # a puddle from the last rain below the leaf, with the moon in it
    out.append('<ellipse cx="432" cy="776" rx="46" ry="10" fill="#506886" stroke-width="2.5"/>')
    out.append('<ellipse cx="440" cy="775" rx="12" ry="3" fill="#e8e4cc" stroke="none" opacity=".6"/>')
    out.append('<path d="M400 779q14 3 28 0" fill="none" stroke="#8ea4c0" stroke-width="2"/>')
    # a round stone and small white flowers
    out.append('<ellipse cx="640" cy="784" rx="30" ry="18" fill="#687078"/><path d="M620 778q10-10 26-8" '
               'fill="none" stroke="#8c96a0" stroke-width="3"/>')
    out.append('<ellipse cx="640" cy="801" rx="34" ry="5" fill="#1b2228" stroke="none" opacity=".5"/>')
    for x, y in [(30, 724), (58, 716), (690, 732), (470, 752)]:
        out.append('<path d="M%d %dv-14" stroke="#5d7270" stroke-width="2.5"/><circle cx="%d" cy="%d" r="5" '
                   'fill="#e7e0cc" stroke-width="2"/><circle cx="%d" cy="%d" r="1.8" fill="#e8c77a" stroke="none"/>'
                   % (x, y, x, y - 16, x, y - 16))
    return ''.join(out)


# ---------------------------------------------------------------- the tree

BARK = '#4a3e48'
BARK_SHADE = '#372e39'
BARK_LIGHT = '#6b5d66'


def quads(p0, *segs):
    """Points along a chain of quadratic curves, each given as (control, end)."""
    pts, cur = [p0], p0
    for c, e in segs:
        for i in range(1, 13):
            t = i / 12
            pts.append(((1 - t) ** 2 * cur[0] + 2 * (1 - t) * t * c[0] + t * t * e[0],
                        (1 - t) ** 2 * cur[1] + 2 * (1 - t) * t * c[1] + t * t * e[1]))
        cur = e
    return pts


def tapered(pts, w0, w1):
    """A limb that thins from w0 to w1 along its points, outlined and lit along its top."""
    left, right, n = [], [], len(pts)
    for i, (x, y) in enumerate(pts):
        a = pts[max(i - 1, 0)]
        b = pts[min(i + 1, n - 1)]
        dx, dy = b[0] - a[0], b[1] - a[1]
        ln = math.hypot(dx, dy) or 1
        w = (w0 + (w1 - w0) * i / (n - 1)) / 2
        left.append((x - dy / ln * w, y + dx / ln * w))
        right.append((x + dy / ln * w, y - dx / ln * w))
    ex, ey = pts[-1]
    d = 'M' + 'L'.join('%.1f %.1f' % p for p in left) + 'Q%.1f %.1f ' % (ex + (ex - pts[-2][0]) * .6,
                                                                           ey + (ey - pts[-2][1]) * .6)
    d += 'L'.join('%.1f %.1f' % p for p in reversed(right)) + 'z'
    top = 'M' + 'L'.join('%.1f %.1f' % ((l[0] * 2 + r[0]) / 3, (l[1] * 2 + r[1]) / 3)
                         for l, r in zip(right[:-3], left[:-3]))
    return ('<path d="%s" fill="%s"/><path d="%s" fill="none" stroke="%s" stroke-width="2" opacity=".8"/>' % (
        d, BARK, top, BARK_LIGHT))


def branch(d, w):
    return ('<path d="%s" fill="none" stroke-width="%g"/><path d="%s" fill="none" stroke="%s" stroke-width="%g"/>'
            % (d, w + 6, d, BARK, w))


def tree():
    out = []
    # the trunk, leaning a little towards the slope; the moon is on its right
    out.append('<path d="M208 664q-2-76 8-140t4-122q0-62-10-124l24-14 38 8q-12 60-4 136t12 126q6 70 18 130z" '
               'fill="%s"/>' % BARK)
    out.append('<path d="M208 664q-2-76 8-140t4-122q0-62-10-124l12-6q6 66 6 132t-6 126q-4 80 6 134z" fill="%s" '
               'stroke="none"/>' % BARK_SHADE)
    out.append('<path d="M274 290q-10 60-2 136t12 126q6 60 14 104" fill="none" stroke="%s" stroke-width="4" '
               'opacity=".9"/>' % BARK_LIGHT)
    out.append('<path d="M244 620q-6-60 2-120M252 470q6-40-2-90M238 380q-4-30 2-60M262 600q4-30 0-56" fill="none" '
               'stroke="%s" stroke-width="2.5"/>' % BARK_SHADE)
    # a knot, and the bark's seams
    out.append('<path d="M262 404q10-6 14 4-4 10-14 4z" fill="%s" stroke-width="2.5"/>' % BARK_SHADE)
    # the roots, spread over the hilltop, grown out of the trunk's foot
    root = 'M136 754q44-4 76-30 6-20 0-70h82q0 48 14 70 40 30 100 34-60 8-104-4-26 10-62 8-46 6-106-8z'
    out.append('<path d="%s" fill="%s" stroke="none"/>' % (root, BARK))
    out.append('<path d="M214 720q10-20 6-66h10q4 40-4 70z" fill="%s" stroke="none"/>' % BARK_SHADE)
    out.append('<path d="M136 754q44-4 76-30 6-20 0-70M296 654q0 48 14 70 40 30 100 34-60 8-104-4-26 10-62 8-46 6-106-8" '
               'fill="none"/>')
    out.append('<path d="M176 744q26 2 44-8M314 744q26 4 50 8M246 750q0-10 6-18" fill="none" stroke="%s" '
               'stroke-width="2.5"/>' % BARK_SHADE)
    # a hollow in the trunk
    out.append('<ellipse cx="246" cy="528" rx="14" ry="22" fill="#171320"/>')
    out.append('<path d="M232 512q14-12 28 0" fill="none" stroke="%s" stroke-width="3"/>' % BARK_LIGHT)
    # the great branch out over the slope, and its twigs
    out.append(tapered(quads((258, 284), ((342, 242), (462, 244)), ((582, 246), (656, 216))), 18, 5))
    out.append(branch('M470 244q50-4 90 6', 6))
    out.append(branch('M560 228q20-20 50-30', 5))
    out.append(branch('M520 232q10-30 40-50t60-18', 5))
    out.append(branch('M380 254q14-30 10-60', 5))
    out.append(branch('M330 266q-4-24 12-44', 4))
    # the twig that holds the leaf
    out.append(branch('M432 246q10 6 13 16', 4))
    # the branches that climb out of the picture
    out.append(tapered(quads((240, 290), ((186, 214), (106, 174)), ((26, 134), (-70, 102))), 22, 6))
    out.append(branch('M150 200q-10-40 20-80', 6))
    out.append(branch('M60 150q-30-20-40-60', 5))
    out.append(tapered(quads((250, 286), ((272, 166), (322, 76)), ((372, -14), (372, -110))), 20, 6))
    out.append(branch('M300 120q40-30 60-70', 5))
    out.append(branch('M330 40q-40-40-50-90', 5))
    out.append(tapered(quads((230, 424), ((166, 400), (112, 356))), 14, 4))
    out.append(branch('M150 380q-20-20-20-46', 4))
    # the fine twigs at the ends, bare for the winter
    rnd = random.Random(9)
    for x, y, a in [(652, 218, -20), (610, 198, -40), (620, 164, -30), (390, 194, -80), (342, 222, -100),
                    (170, 120, -70), (20, 90, -110), (360, 50, -50), (280, -50, -100), (116, 360, -150),
                    (130, 334, -100), (560, 250, 10), (-40, 120, -160)]:
        for k in (-1, 1):
            b = math.radians(a + k * rnd.uniform(18, 34))
            ln = rnd.uniform(22, 36)
            ex, ey = x + ln * math.cos(b), y + ln * math.sin(b)
            out.append('<path d="M%d %dL%.0f %.0f" fill="none" stroke-width="5"/><path d="M%d %dL%.0f %.0f" '
                       'fill="none" stroke="%s" stroke-width="2"/>' % (x, y, ex, ey, x, y, ex, ey, BARK))
            c = math.radians(a + k * rnd.uniform(40, 60))
            out.append('<path d="M%.0f %.0fl%.0f %.0f" fill="none" stroke-width="3.5"/>' % (
                (x + ex) / 2, (y + ey) / 2, 12 * math.cos(c), 12 * math.sin(c)))
    return ''.join(out)


def nest():
    # an empty nest in the fork
    return ''.join([
        '<path d="M200 288q40 22 84 0-4 20-42 24-38-4-42-24z" fill="#7a6246"/>',
        '<path d="M204 290q38 14 76 0" fill="none" stroke="#a88a62" stroke-width="3"/>',
        '<path d="M210 296q30 10 64 0M214 302q26 8 54 0" fill="none" stroke="#5a4634" stroke-width="2"/>',
        '<path d="M196 284l10 8M286 282l-12 10M240 312l2 8" stroke="#7a6246" stroke-width="2.5"/>',
    ])


def web():
    # a spider's web spun between two twigs of the great branch
    cx, cy = 530, 276
    out = ['<g opacity=".8">']
    for a in range(0, 360, 45):
        r = 40
        out.append('<path d="M%d %dL%.1f %.1f" stroke="#d5dcea" stroke-width="1.5"/>' % (
            cx, cy, cx + r * math.cos(math.radians(a)), cy + r * math.sin(math.radians(a))))
    for r in (12, 22, 32):
        pts = ['%.1f %.1f' % (cx + r * math.cos(math.radians(a)), cy + r * math.sin(math.radians(a)))
               for a in range(0, 361, 45)]
        out.append('<path d="M%s" fill="none" stroke="#d5dcea" stroke-width="1.3"/>' % 'L'.join(pts))
    out.append('<circle cx="%d" cy="%d" r="4" fill="#211d33" stroke="none"/>' % (cx + 6, cy - 4))
    out.append('</g>')
    return ''.join(out)


def kite():
    # a paper kite caught in the twigs, its string hanging down
    return ''.join([
        '<g transform="translate(610 170) rotate(18)">',
        '<path d="M0-40l28 40-28 52-28-52z" fill="#c9875f"/>',
        '<path d="M0-40l28 40-28 52z" fill="#a8663f" stroke="none"/>',
        '<path d="M0-40v92M-28 0h56" stroke-width="2"/>',
        '<path d="M0-40l28 40-28 52-28-52z" fill="none"/>',
        '</g>',
        '<path d="M596 218q-14 40 6 70t-4 70" fill="none" stroke="#e6dcc0" stroke-width="2"/>',
        '<path d="M598 250l-10 6 10 4M600 290l10 6-10 4M600 326l-10 6 10 4" fill="none" stroke="#a8463f" '
        'stroke-width="3"/>',
    ])


def wire():
    # the copper wire wound round the stalk and the twig it hangs from
    x, y = STALK
    out = ['<path d="M%d %dq2 10 0 22" fill="none" stroke-width="6"/>' % (x, y - 4),
           '<path d="M%d %dq2 10 0 22" fill="none" stroke="#7a5a3a" stroke-width="3"/>' % (x, y - 4)]
    for i in range(5):
        yy = y - 8 + i * 5
        out.append('<path d="M%d %dq7 2 12-2" fill="none" stroke="%s" stroke-width="4"/>' % (
            x - 6, yy, INK))
        out.append('<path d="M%d %dq7 2 12-2" fill="none" stroke="#d08a4a" stroke-width="2.5"/>' % (x - 6, yy))
    out.append('<path d="M%d %dq8-4 10 4" fill="none" stroke="#d08a4a" stroke-width="2.5"/>' % (x + 6, y + 14))
    out.append('<circle cx="%d" cy="%d" r="1.8" fill="#ffd7a0" stroke="none"/>' % (x - 2, y - 6))
    return ''.join(out)


def wire_cut():
    # the wire rusted through: two ends curl away from the bare twig
    x, y = STALK
    out = ['<path d="M%d %dq2 6 0 10" fill="none" stroke-width="6"/>' % (x, y - 4),
           '<path d="M%d %dq2 6 0 10" fill="none" stroke="#7a5a3a" stroke-width="3"/>' % (x, y - 4)]
    for i in range(3):
        yy = y - 8 + i * 5
        out.append('<path d="M%d %dq7 2 12-2" fill="none" stroke="%s" stroke-width="4"/>' % (x - 6, yy, INK))
        out.append('<path d="M%d %dq7 2 12-2" fill="none" stroke="#8c5a3a" stroke-width="2.5"/>' % (x - 6, yy))
    out.append('<path d="M%d %dq10 4 8 14" fill="none" stroke="#8c5a3a" stroke-width="2.5"/>' % (x + 6, y + 2))
    return ''.join(out)


def pliers():
    # the pliers left among the roots, handles wound with turquoise cloth, and the coil of wire
    out = ['<ellipse cx="318" cy="768" rx="52" ry="6" fill="#1b2228" stroke="none" opacity=".55"/>']
    out.append('<g transform="translate(300 756) rotate(-14)">')
    out.append('<path d="M-40-4q20-6 40-2M-40 6q20 6 40 2" fill="none" stroke-width="11"/>')
    out.append('<path d="M-40-4q20-6 40-2M-40 6q20 6 40 2" fill="none" stroke="#7fd6c8" stroke-width="7"/>')
    out.append('<path d="M-34-6l4 8M-24-8l4 8M-14-8l4 8M-34 4l4 8M-24 6l4 8M-14 6l4 8" stroke="#4fa79b" '
               'stroke-width="2"/>')
    out.append('<path d="M0-3l22-6 4 5-22 6zM0 3l22 6 4-5-22-6z" fill="#9aa3b4"/>')
    out.append('<circle cx="2" cy="0" r="5" fill="#6e7688"/>')
    out.append('</g>')
    # the coil of the same copper wire
    out.append('<ellipse cx="352" cy="760" rx="17" ry="9" fill="none" stroke-width="7"/>')
    out.append('<ellipse cx="352" cy="760" rx="17" ry="9" fill="none" stroke="#d08a4a" stroke-width="4"/>')
    out.append('<ellipse cx="352" cy="757" rx="13" ry="6" fill="none" stroke="#b06f3a" stroke-width="2.5"/>')
    out.append('<path d="M368 762q10 4 8 12" fill="none" stroke="#d08a4a" stroke-width="2.5"/>')
    return ''.join(out)


def mushrooms():
    out = []
    for x, y, s in [(196, 748, 1.0), (214, 752, .7), (182, 754, .6)]:
        out.append('<g transform="translate(%d %d) scale(%g)">' % (x, y, s))
        out.append('<path d="M-5 0v-16h10v16z" fill="#e7e0cc"/>')
        out.append('<path d="M-18-14q0-18 18-18t18 18z" fill="#a8463f"/>')
        out.append('<circle cx="-6" cy="-22" r="3" fill="#f3e9d2" stroke="none"/><circle cx="7" cy="-19" r="2.4" '
                   'fill="#f3e9d2" stroke="none"/>')
        out.append('</g>')
    return ''.join(out)


# ---------------------------------------------------------------- the tin box

def box_body():
    # the tin box, seen a little from above: its front and sides red with rust
    x, y = BOX
    out = ['<ellipse cx="%d" cy="%d" rx="70" ry="9" fill="#1b2228" stroke="none" opacity=".6"/>' % (x + 4, y + 34)]
    out.append('<path d="M%d %dh112v62h-112z" fill="#8a4f32"/>' % (x - 56, y - 30))
    out.append('<path d="M%d %dl8-10v60l-8 12z" fill="#6b3a2a"/>' % (x + 56, y - 30))
    out.append('<path d="M%d %dh24v60h-24z" fill="#7a4430" stroke="none"/>' % (x + 31, y - 28))
    rnd = random.Random(4)
    for cx, cy, r in [(-36, -8, 10), (-10, 14, 8), (18, -12, 7), (40, 16, 9), (-44, 22, 6), (4, -20, 5)]:
        pts = []
        for i in range(9):
            a = math.radians(i * 40)
            rr = r * rnd.uniform(.6, 1.25)
            pts.append('%.1f %.1f' % (x + cx + rr * math.cos(a), y + cy + rr * .7 * math.sin(a)))
        out.append('<path d="M%sz" fill="#b0662f" stroke="#6e3524" stroke-width="1.5" opacity=".9"/>' % 'L'.join(pts))
    for dx in (-40, -16, 22, 44):
        out.append('<path d="M%d %dq2 14-1 %d" fill="none" stroke="#a0582c" stroke-width="3" opacity=".8"/>' % (
            x + dx, y - 26, 20 + dx % 13))
    out.append('<path d="M%d %dv22M%d %dv16M%d %dv20" stroke="#5a2e22" stroke-width="2.5"/>' % (
        x - 30, y - 28, x + 4, y - 28, x + 34, y - 28))
    out.append('<path d="M%d %dh104" stroke="#b5704a" stroke-width="2"/>' % (x - 52, y - 22))
    out.append('<path d="M%d %dh12v14h-12z" fill="#9aa3b4"/>' % (x - 6, y - 28))
    return ''.join(out)


def box_lid():
    # the lid, bright clean tin: the only part the weather has not reached.
    # Its top catches the moon in a white streak, and its rim shines.
    x, y = BOX
    return ''.join([
        '<path d="M%d %dh120l10-20h-120z" fill="#dfe6ee"/>' % (x - 60, y - 36),
        '<path d="M%d %dh120v12h-120z" fill="#b9c6d4"/>' % (x - 60, y - 36),
        '<path d="M%d %dl10-20v12l-10 20z" fill="#8e9cb0"/>' % (x + 60, y - 36),
        # a darker band of reflected sky across the top and along the rim, as on polished metal
        '<path d="M%d %dl10-20h30l-10 20z" fill="#aebdcd" stroke="none"/>' % (x + 8, y - 36),
        '<path d="M%d %dh118v5h-118z" fill="#8797ab" stroke="none"/>' % (x - 59, y - 30),
        # the moon's streak across the top, and the rim's bright edge
        '<path d="M%d %dl8-16h16l-8 16z" fill="#ffffff" stroke="none" opacity=".9"/>' % (x - 54, y - 38),
        '<path d="M%d %dl8-16h6l-8 16z" fill="#ffffff" stroke="none" opacity=".9"/>' % (x - 32, y - 38),
        '<path d="M%d %dh116" stroke="#f4f8fc" stroke-width="2.5"/>' % (x - 58, y - 32),
        # two glints: a new tin's shine
        '<path d="M%d %dl2 5 5 2-5 2-2 5-2-5-5-2 5-2z" fill="#ffffff" stroke="none"/>' % (x + 40, y - 54),
        '<path d="M%d %dl2 5 5 2-5 2-2 5-2-5-5-2 5-2z" fill="#ffffff" stroke="none"/>' % (x + 54, y - 35),
        '<path d="M%d %dv8" stroke-width="3"/>' % (x, y - 24),
    ])


def leaf_shape_path(cx, cy, w, h, angle):
    """A leaf outline (a point at each end), for shadows."""
    pts = []
    for i in range(0, 361, 15):
        t = math.radians(i)
        px = math.sin(t) * w / 2 * (1 - 0.15 * math.cos(t))
        py = -math.cos(t) * h / 2
        a = math.radians(angle)
        pts.append((cx + px * math.cos(a) - py * math.sin(a), cy + px * math.sin(a) + py * math.cos(a)))
    return 'M' + 'L'.join('%.1f %.1f' % p for p in pts) + 'z'


def pointed_leaf_path(cx, cy, w, h, angle):
    """A leaf outline with a rounded base and a sharp tip, for a crisp shadow."""
    pts = []
    for i in range(0, 361, 10):
        t = math.radians(i)
        st = math.sin(t)
        # wide towards the base (t near 0), drawn out to a point at the tip (t near 180)
        px = math.copysign(abs(st) ** 1.6, st) * w / 2 * (1 + 0.25 * math.cos(t))
        py = -math.cos(t) * h / 2
        a = math.radians(angle)
        pts.append((cx + px * math.cos(a) - py * math.sin(a), cy + px * math.sin(a) + py * math.cos(a)))
    return 'M' + 'L'.join('%.1f %.1f' % p for p in pts) + 'z'


def box_shadow():
    # the leaf's shadow, lying on the top of the lid: a sharp leaf, its tip and
    # its stalk, as crisp as the moon throws it
    x, y = BOX
    return ('<path d="%s" fill="#10151f" stroke="none" opacity=".8"/>'
            '<path d="M%d %dq8-1 16-6" fill="none" stroke="#10151f" stroke-width="3.5" opacity=".8"/>') % (
        pointed_leaf_path(x + 4, y - 45, 16, 58, 84), x + 32, y - 48)


def sign_shadow():
    # the hung sign's shadow on the lid: a board, and its stick
    x, y = BOX
    return ('<path d="M%d %dl40-2 8-16-40 2z" fill="#151b26" stroke="none" opacity=".6"/>'
            '<path d="M%d %dl-30 6" stroke="#151b26" stroke-width="5" opacity=".6"/>'
            '<path d="M%d %dl10-8" stroke="#151b26" stroke-width="2" opacity=".6"/>') % (
        x - 6, y - 38, x - 4, y - 46, x + 40, y - 52)


def box_open():
    # the lid thrown back on its hinge, and the box open, dry inside
    x, y = BOX
    return ''.join([
        # the lid standing up behind, its clean underside towards us
        '<path d="M%d %dl6-58h112l6 58z" fill="#8996a8"/>' % (x - 48, y - 48),
        '<path d="M%d %dl4-46h96l4 46" fill="none" stroke="#a9b4c4" stroke-width="3"/>' % (x - 40, y - 50),
        '<path d="M%d %dh12M%d %dh12" stroke-width="5"/>' % (x - 30, y - 50, x + 36, y - 50),
        # the inside: a dark floor and a lit back wall
        '<path d="M%d %dh112l10-20h-112z" fill="#3a2a2c"/>' % (x - 56, y - 30),
        '<path d="M%d %dh106l-4 8h-106z" fill="#6b4a40" stroke="none"/>' % (x - 44, y - 48),
        '<path d="M%d %dh112" stroke="#b5704a" stroke-width="2.5"/>' % (x - 56, y - 30),
    ])


def oilcan(dx=0, dy=0, rot=0):
    x, y = BOX
    return ''.join([
        '<g transform="translate(%g %g) rotate(%g)">' % (x + dx, y - 40 + dy, rot),
        '<path d="M-20 10q0-24 20-24t20 24z" fill="#b98a4a"/>',
        '<path d="M4-12q14 4 16 22h-8q-2-14-8-18z" fill="#8a6434" stroke="none"/>',
        '<path d="M-20 10h40v8h-40z" fill="#8a6434"/>',
        '<path d="M-4-14l-26-34" stroke-width="6"/><path d="M-4-14l-26-34" stroke="#d8b072" stroke-width="3"/>',
        '<path d="M-8-14q0-8 8-8t8 8" fill="#d8b072"/>',
        '<path d="M-10-2q4-8 10-8" fill="none" stroke="#f0d9a8" stroke-width="3"/>',
        '</g>',
    ])


def oil():
    # a thin stream of lamp oil from the spout into the lantern's top
    return ('<path d="M112 507q-3 10-8 22" fill="none" stroke="#211d33" stroke-width="6"/>'
            '<path d="M112 507q-3 10-8 22" fill="none" stroke="#f0c468" stroke-width="3"/>'
            '<circle cx="103" cy="536" r="2.5" fill="#f0c468" stroke-width="1.5"/>')


def tag():
    # the paper tag on a turquoise thread, in small round writing
    x, y = BOX
    return ''.join([
        '<path d="M%d %dq10 6 20 0" fill="none" stroke="#7fd6c8" stroke-width="2.5"/>' % (x + 10, y - 36),
        '<g transform="translate(%d %d) rotate(8)">' % (x + 44, y - 40),
        '<path d="M-14-10h28v22h-28z" fill="#f3e9d2"/>',
        '<path d="M-9-4q2-3 4 0t4 0 4 0M-9 3q2-3 4 0t4 0 4 0 4 0" fill="none" stroke="#3f6f9a" stroke-width="1.6"/>',
        '<circle cx="-10" cy="-10" r="2" fill="#211d33" stroke="none"/>',
        '</g>',
    ])


def glow(r, strength):
    # the lantern's warm light round the protagonist, who stands at (100, 800)
    return ('<circle cx="100" cy="584" r="%d" fill="url(#warm)" stroke="none" opacity="%g"/>' % (r, strength))


def near(night=False):
    out = []
    c = '#1f2a2e' if not night else '#1b2428'
    # tall grass at the front edges, darker, the near layer: tapering blades
    rnd = random.Random(5)
    for x0, side in [(-100, 1), (740, -1)]:
        for i in range(8):
            x = x0 + side * (6 + i * 13 + rnd.uniform(-4, 4))
            h = 300 + (i * 53) % 140 - i * 18
            lean = side * rnd.uniform(10, 34)
            out.append('<path d="M%.0f 1270q%.0f-%.0f %.0f-%.0fq%.0f %.0f %.0f %.0fz" fill="%s" stroke="none"/>' % (
                x - 5, lean * .3, h * .6, lean, h, -lean * .6, h * .4, -lean * .7 + 10, h, c))
    out.append('<path d="M-100 1120q300-40 560-10t280-14v174h-840z" fill="%s" stroke="none"/>' % c)
    return ''.join(out)


DEFS = '''
  <linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#1c1f44"/><stop offset=".45" stop-color="#343a6c"/>
    <stop offset=".75" stop-color="#6a5f8e"/><stop offset="1" stop-color="#b98c9c"/>
  </linearGradient>
  <linearGradient id="skyn" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#151838"/><stop offset=".6" stop-color="#262c5a"/>
    <stop offset="1" stop-color="#3b4274"/>
  </linearGradient>
  <radialGradient id="dawn"><stop offset="0" stop-color="#f2c6a8" stop-opacity=".85"/>
    <stop offset=".5" stop-color="#d99a9a" stop-opacity=".35"/><stop offset="1" stop-color="#d99a9a" stop-opacity="0"/>
  </radialGradient>
  <radialGradient id="halo"><stop offset="0" stop-color="#f3ecd0" stop-opacity=".45"/>
    <stop offset="1" stop-color="#f3ecd0" stop-opacity="0"/></radialGradient>
  <linearGradient id="water" x1="0" y1="0" x2="1" y2="0">
    <stop offset="0" stop-color="#e9b8a8" stop-opacity="0"/><stop offset="1" stop-color="#e9b8a8" stop-opacity=".5"/>
  </linearGradient>
  <radialGradient id="warm"><stop offset="0" stop-color="#ffd27a" stop-opacity=".55"/>
    <stop offset=".5" stop-color="#ffb85a" stop-opacity=".18"/><stop offset="1" stop-color="#ffb85a" stop-opacity="0"/>
  </radialGradient>'''


# ---------------------------------------------------------------- the leaf

LEAF_RED = '#a8563f'
LEAF_SHADE = '#823e34'
LEAF_LIGHT = '#c97a52'


def leaf_outline(cx, top, w, h):
    """The leaf hanging from its stalk: broad at the shoulders, a drip tip below."""
    b = top + h
    return ('M{cx} {t}C{a} {t2} {l} {m1} {l2} {m2}C{l3} {m3} {cx2} {b2} {cx} {b}'
            'C{cx3} {b2} {r3} {m3} {r2} {m2}C{r} {m1} {a2} {t2} {cx} {t}z').format(
                cx=cx, t=top, a=cx - w * .2, t2=top + h * .02, l=cx - w * .56, m1=top + h * .2,
                l2=cx - w * .46, m2=top + h * .52, l3=cx - w * .36, m3=top + h * .8, cx2=cx - w * .06,
                b2=b - h * .1, b=b, cx3=cx + w * .06, r3=cx + w * .36, r2=cx + w * .46, r=cx + w * .56,
                a2=cx + w * .2)


LX, LTOP, LW, LH = STALK[0], STALK[1] + 20, 108, 150


def leaf_front(blush=False):
    d = leaf_outline(LX, LTOP, LW, LH)
    out = ['<path d="%s" fill="%s"/>' % (d, LEAF_RED)]
    # the shade side and the moonlit edge
    out.append('<path d="M%d %dC%d %d %d %d %d %dC%d %d %d %d %d %dz" fill="%s" stroke="none"/>' % (
        LX + 8, LTOP + 10, LX + 60, LTOP + 30, LX + 52, LTOP + 100, LX + 2, LTOP + LH - 6,
        LX + 40, LTOP + 110, LX + 44, LTOP + 40, LX + 8, LTOP + 10, LEAF_SHADE))
    out.append('<path d="M%d %dq-16 24-12 66" fill="none" stroke="%s" stroke-width="4"/>' % (
        LX - 26, LTOP + 28, LEAF_LIGHT))
    # the midrib and the veins, as stitches in the cloth
    out.append('<path d="M%d %dq4 70 0 %d" fill="none" stroke="#5e2a26" stroke-width="2.5"/>' % (
        LX, LTOP + 4, LH - 12))
    for i, yy in enumerate([0.62, 0.78]):
        y = LTOP + LH * yy
        out.append('<path d="M%d %dq-14-4-26-16M%d %dq14-4 26-16" fill="none" stroke="#5e2a26" stroke-width="2"/>'
                   % (LX, y, LX + 1, y))
    out.append('<path d="%s" fill="none" stroke="#e6b08a" stroke-width="1.6" stroke-dasharray="4 5" '
               'transform="translate(%g %g) scale(.9)"/>' % (d, LX * .1, LTOP * .1 + 3))
    out.append('<path d="%s" fill="none"/>' % d)
    if blush:
        out.append('<ellipse cx="%d" cy="%d" rx="9" ry="5" fill="#e98a7a" stroke="none" opacity=".8"/>'
                   '<ellipse cx="%d" cy="%d" rx="9" ry="5" fill="#e98a7a" stroke="none" opacity=".8"/>' % (
                       LX - 30, LTOP + 70, LX + 30, LTOP + 70))
    return ''.join(out)


def leaf_back():
    d = leaf_outline(LX, LTOP, LW, LH)
    out = ['<path d="%s" fill="#8e4a3a"/>' % d]
    out.append('<path d="M%d %dC%d %d %d %d %d %dC%d %d %d %d %d %dz" fill="#6e352e" stroke="none"/>' % (
        LX - 8, LTOP + 10, LX - 60, LTOP + 30, LX - 52, LTOP + 100, LX - 2, LTOP + LH - 6,
        LX - 40, LTOP + 110, LX - 44, LTOP + 40, LX - 8, LTOP + 10))
    # the underside: a raised midrib and veins
    out.append('<path d="M%d %dq-4 70 0 %d" fill="none" stroke-width="6"/>' % (LX, LTOP + 2, LH - 10))
    out.append('<path d="M%d %dq-4 70 0 %d" fill="none" stroke="#b86e52" stroke-width="3"/>' % (LX, LTOP + 2, LH - 10))
    for yy in (0.3, 0.5, 0.7):
        y = LTOP + LH * yy
        out.append('<path d="M%d %dq-20-4-34-22M%d %dq20-4 34-22" fill="none" stroke="#b86e52" stroke-width="2.5"/>'
                   % (LX, y, LX, y))
    # the patch, sewn on with turquoise stitches
    out.append('<g transform="translate(%d %d) scale(1.25)">%s</g>' % (LX + 22, LTOP + 64, PATCH))
    out.append('<path d="M%d %dl4 4M%d %dl4 4M%d %dl4-4" stroke="#4fa79b" stroke-width="2"/>' % (
        LX + 6, LTOP + 52, LX + 36, LTOP + 52, LX + 20, LTOP + 80))
    # one eye peeks round the edge
    out.append('<ellipse cx="%d" cy="%d" rx="7" ry="9" fill="#fbf5e4" stroke-width="2.5"/>' % (
        LX - 52, LTOP + 46))
    out.append('<circle cx="%d" cy="%d" r="3.5" fill="#211d33" stroke="none"/>' % (LX - 54, LTOP + 47))
    out.append('<path d="%s" fill="none"/>' % d)
    return ''.join(out)


def leaf_eyes(kind='open'):
    ex, ey = LX, LTOP + 50
    if kind == 'open':
        return ''.join('<ellipse cx="%d" cy="%d" rx="11" ry="13" fill="#fbf5e4" stroke-width="2.5"/>'
                       '<ellipse cx="%d" cy="%d" rx="5.5" ry="7" fill="#211d33" stroke="none"/>'
                       '<circle cx="%d" cy="%d" r="2" fill="#fbf5e4" stroke="none"/>' % (
                           ex + s, ey, ex + s + 1, ey + 3, ex + s + 3, ey)
                       for s in (-20, 20))
    if kind == 'shut':
        return '<path d="M%d %dq10 7 20 0M%d %dq10 7 20 0" fill="none" stroke="#211d33" stroke-width="3"/>' % (
            ex - 30, ey + 2, ex + 10, ey + 2)
    if kind == 'glad':
        return '<path d="M%d %dq10-10 20 0M%d %dq10-10 20 0" fill="none" stroke="#211d33" stroke-width="3.5"/>' % (
            ex - 30, ey + 4, ex + 10, ey + 4)
    # looking up and worried, brows raised
    return ''.join('<ellipse cx="%d" cy="%d" rx="11" ry="13" fill="#fbf5e4" stroke-width="2.5"/>'
                   '<ellipse cx="%d" cy="%d" rx="5.5" ry="7" fill="#211d33" stroke="none"/>'
                   '<circle cx="%d" cy="%d" r="2" fill="#fbf5e4" stroke="none"/>' % (
                       ex + s, ey, ex + s, ey + 5, ex + s + 2, ey + 2)
                   for s in (-20, 20)) + (
        '<path d="M%d %dl14-5M%d %dl-14-5" stroke-width="2.5"/>' % (ex - 28, ey - 17, ex + 28, ey - 17))


def leaf_mouth(kind='shut'):
    mx, my = LX, LTOP + 76
    if kind == 'shut':
        return '<path d="M%d %dq6 5 12 0" fill="none" stroke-width="2.5"/>' % (mx - 6, my)
    if kind == 'open':
        return '<path d="M%d %dq8-2 16 0-2 10-8 10-6 0-8-10z" fill="#5e2a26" stroke-width="2.5"/>' % (mx - 8, my - 2)
    return '<path d="M%d %dq8-8 16 0" fill="none" stroke-width="2.5"/>' % (mx - 8, my + 2)


def dew():
    # a bead of dew on the leaf's tip
    return ('<path d="M%d %dq-8 10-8 16a8 8 0 0 0 16 0q0-6-8-16z" fill="#cfe6f4" stroke-width="2"/>'
            '<circle cx="%d" cy="%d" r="2.2" fill="#ffffff" stroke="none"/>') % (
        LX, LTOP + LH - 2, LX - 3, LTOP + LH + 10)


def sign_wire():
    # a loop of the wire from the bare twig, that the sign hangs by
    x, y = STALK
    return ('<path d="M%d %dl-10 26M%d %dl10 26" fill="none" stroke-width="4"/>'
            '<path d="M%d %dl-10 26M%d %dl10 26" fill="none" stroke="#d08a4a" stroke-width="2"/>') % (
        x, y + 2, x, y + 2, x, y + 2, x, y + 2)


def leaf_fallen():
    # the leaf lying along the lid of the box, asleep and smiling
    x, y = BOX
    d = leaf_outline(0, -75, LW, LH)
    return ''.join([
        '<g transform="translate(%d %d) rotate(-84) scale(.62)">' % (x - 2, y - 50),
        '<path d="%s" fill="%s"/>' % (d, LEAF_RED),
        '<path d="M0-71q4 70 0 138" fill="none" stroke="#5e2a26" stroke-width="3"/>',
        '</g>',
        '<path d="M%d %dq6 5 12 0M%d %dq6 5 12 0" fill="none" stroke-width="3"/>' % (x - 24, y - 58, x - 4, y - 58),
        '<path d="M%d %dq5 4 10 0" fill="none" stroke-width="2.5"/>' % (x - 14, y - 49),
        '<path d="M%d %dq6-6 14-4" fill="none" stroke="#d08a4a" stroke-width="2.5"/>' % (x + 44, y - 56),
    ])


def zzz():
    x, y = BOX
    return '<path d="M%d %dh10l-10 10h10M%d %dh8l-8 8h8" fill="none" stroke="#c9d6e4" stroke-width="2.5"/>' % (
        x - 30, y - 90, x - 44, y - 108)


def wind():
    # a gust in the night: streaks, and torn dead leaves blown across
    out = []
    for y, x0, w in [(200, -100, 420), (330, -60, 520), (470, 40, 480), (620, -100, 560)]:
        out.append('<path d="M%d %dq%d -24 %d 0t%d 0" fill="none" stroke="#c9d6e4" stroke-width="4" '
                   'opacity=".6"/>' % (x0, y, w / 4, w / 2, w / 2))
    for x, y, a in [(120, 240, 30), (300, 420, -20), (520, 360, 60)]:
        out.append('<path d="%s" fill="#6b4a3a" stroke-width="2"/>' % leaf_shape_path(x, y, 14, 26, a))
    return ''.join(out)


# ---------------------------------------------------------------- writing

def write(name, note, defs, body):
    with open(os.path.join(HERE, name), 'w', encoding='utf-8') as f:
        f.write(HEAD % (note, defs, body))


def main():
    hill_pieces = ''.join([
        soft('leaf_sky', sky()),
        soft('leaf_sky_night', sky(night=True), hidden=True),
        piece('leaf_moon', moon()),
        piece('leaf_far', far()),
        piece('leaf_far_night', far(night=True), hidden=True),
        piece('leaf_hill', hill()),
        piece('leaf_hill_night', hill(night=True), hidden=True),
        piece('leaf_tree', tree()),
        piece('leaf_nest', nest()),
        piece('leaf_web', web()),
        piece('leaf_kite', kite()),
        piece('leaf_wire', wire()),
        piece('leaf_wire_cut', wire_cut(), hidden=True),
        piece('leaf_mushrooms', mushrooms()),
        piece('leaf_pliers', pliers()),
        piece('leaf_box_body', box_body()),
        piece('leaf_box_lid', box_lid()),
        plain('leaf_box_shadow', box_shadow()),
        soft('leaf_sign_shadow', sign_shadow(), hidden=True),
        piece('leaf_near', near()),
        soft('leaf_glow', glow(190, 1)),
        soft('leaf_glow_bright', glow(300, 1), hidden=True),
    ])
    write('hill.svg', 'Stage 21: the hilltop at the edge of town, before dawn, and the same hill the next night.',
          DEFS, hill_pieces)
    leaf_pieces = ''.join([
        piece('leaf_leaf_front', leaf_front()),
        piece('leaf_leaf_blush', leaf_front(blush=True), hidden=True),
        piece('leaf_leaf_back', leaf_back(), hidden=True),
        piece('leaf_leaf_eyes', leaf_eyes('open')),
        piece('leaf_leaf_eyes_shut', leaf_eyes('shut'), hidden=True),
        piece('leaf_leaf_eyes_glad', leaf_eyes('glad'), hidden=True),
        piece('leaf_leaf_eyes_up', leaf_eyes('up'), hidden=True),
        piece('leaf_leaf_mouth', leaf_mouth('shut')),
        piece('leaf_leaf_mouth_open', leaf_mouth('open'), hidden=True),
        piece('leaf_leaf_mouth_smile', leaf_mouth('smile'), hidden=True),
        piece('leaf_dew', dew(), hidden=True),
        piece('leaf_fallen', leaf_fallen(), hidden=True),
        piece('leaf_zzz', zzz(), hidden=True),
        piece('leaf_box_open', box_open(), hidden=True),
        piece('leaf_oilcan', oilcan(), hidden=True),
        piece('leaf_tag', tag(), hidden=True),
        piece('leaf_oil', oil(), hidden=True),
        piece('leaf_wind', wind(), hidden=True),
        piece('leaf_sign_wire', sign_wire(), hidden=True),
    ])
    write('leaf.svg', 'Stage 21: the last leaf, its poses, and the things that move on the hill.', '', leaf_pieces)


if __name__ == '__main__':
    main()
