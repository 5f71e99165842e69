#!/usr/bin/env python3
"""Writes the card and map pictures of stage 7 as a drawing of its own.

Each picture is composed of the stage's own drawings (the attic, the twins
and the protagonist), copied in with their ids renamed so that nothing
clashes with the pieces they come from, and framed for its card: 400 x 280
units for the clear, after and result cards, 104 x 104 for the map's node.
Run it again after an edit of those drawings:

    python3 assets/stages/07-twins/pictures.py
"""

import os
import re

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.dirname(os.path.dirname(HERE))
INK = 'stroke="#211d33" stroke-width="3" stroke-linejoin="round" stroke-linecap="round"'


def borrow(path, prefix):
    """The defs and pieces of an SVG file as plain groups with prefixed ids,
    hidden poses shown (a picture uses them one at a time)."""
    text = open(os.path.join(ASSETS, path), encoding='utf-8').read()
    text = re.sub(r'<!--.*?-->', '', text, flags=re.S)
    inner = text[text.index('>', text.index('<svg')) + 1:text.rindex('</svg>')]
    for name in sorted(set(re.findall(r'\bid="([^"]+)"', inner)), key=len, reverse=True):
        inner = inner.replace('id="%s"' % name, 'id="%s%s"' % (prefix, name))
        inner = inner.replace('url(#%s)' % name, 'url(#%s%s)' % (prefix, name))
        inner = inner.replace('href="#%s"' % name, 'href="#%s%s"' % (prefix, name))
    inner = re.sub(r'<g id="([^"]+)" class="piece"([^>]*)>',
                   lambda m: '<g id="%s"%s>' % (m.group(1), m.group(2).replace(' display="none"', '')
                                                  .replace(' data-density="1"', '')), inner)
    inner = re.sub(r'<g stroke="#211d33"[^>]*>', '<g>', inner, count=1)
    return inner.replace('<defs>', '').replace('</defs>', '')


def use(name, transform=''):
    return '<use href="#%s"%s/>' % (name, ' transform="%s"' % transform if transform else '')


def ink(*parts, transform=''):
    return '<g %s%s>%s</g>' % (INK, ' transform="%s"' % transform if transform else '', ''.join(parts))


A, T, R = 'pa_', 'pt_', 'pr_'
BACK = ['wall', 'sky', 'window', 'drawing', 'ceiling', 'shelf', 'door', 'floor', 'rug', 'chair_l']


def room(chair_r='chair_r', night=False):
    names = BACK + [chair_r, 'near'] + (['night'] if night else ['glow'])
    rain = '<g clip-path="url(#pic_glass)">%s</g>' % use(A + 'twins_rain', 'translate(0 -20)')
    return ink(use(A + 'twins_wall'), use(A + 'twins_sky'), rain, *(use(A + 'twins_' + n) for n in names[2:]))


def toy(eyes='eyes', mouth='mouth', tears=False, dx=0, dy=0):
    parts = ['key', 'body', 'pull', 'arms', 'head', eyes, mouth] + (['tears'] if tears else [])
    return ink(*(use(T + 'twins_toy_' + p) for p in parts), transform='translate(%g %g)' % (dx, dy))


def twin(dx=0, dy=0):
    return ink(*(use(T + 'twins_twin_' + p) for p in ['body', 'arms', 'head', 'eyes_closed', 'mouth']),
               transform='translate(%g %g)' % (dx, dy))


def robo(x, y):
    return ink(*(use(R + 'robo_1_' + p) for p in ['shadow', 'legs', 'body', 'arm', 'scarf', 'head']),
               transform='translate(%g %g)' % (x, y))


def picture(name, width, height, cx, cy, scale, content, over=''):
    clip = 'clip_' + name
    return ('<clipPath id="{c}"><rect x="{x}" y="{y}" width="{w}" height="{h}"/></clipPath>\n'
            '<g id="{n}" class="piece"><g clip-path="url(#{c})">'
            '<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="#211d33"/>'
            '<g transform="scale({s}) translate({tx} {ty})">{content}</g>{over}</g></g>\n').format(
                c=clip, n=name, x=-width / 2, y=-height / 2, w=width, h=height, s=scale, tx=-cx, ty=-cy,
                content=content, over=over)


def vignette(width, height, strength=0.45):
    return '<rect x="%g" y="%g" width="%g" height="%g" fill="url(#pic_vignette)" opacity="%g"/>' % (
        -width / 2, -height / 2, width, height, strength)


def card(name, cx, cy, scale, content, strength=0.45):
    return picture(name, 400, 280, cx, cy, scale, content, vignette(400, 280, strength))


# The rabbit from behind, for the third card: the back of its head and ears,
# its key, and the zip down its back opened on the twin asleep inside.
PATCH = ('<path d="M0 0C-4-12-17-12-14-2-13 2-6 1-6 1-13 4-8 13 0 4 8 13 13 4 6 1 6 1 13 2 14-2 17-12 4-12 0 0z" '
         'fill="#7fd6c8" stroke-width="1.8"/>')
FELT, SHADE, TWIN, TWIN_SHADE = '#c98a78', '#a86c5e', '#d2b066', '#ab8a4a'
BACKVIEW = ink(
    '<path d="M232 594q-18-44 4-80q34-20 68 0q22 36 4 80z" fill="%s"/>' % FELT,
    '<path d="M232 594q-18-44 4-80q10-6 20-8q-24 40-4 88z" fill="%s" stroke="none"/>' % SHADE,
    '<path d="M232 594q-18-44 4-80q34-20 68 0q22 36 4 80z" fill="none"/>',
    '<path d="M318 552h16" stroke-width="6"/><path d="M318 552h16" stroke="#b98a4a" stroke-width="3"/>',
    '<path d="M334 552q6-18 14-10q6 10-14 10q6 18 14 10q6-10-14-10z" fill="#d9b070" stroke-width="2.5"/>',
    '<path d="M270 506q-42 36 0 80q42-44 0-80z" fill="#3a2230"/>',
    '<g transform="translate(270 548) scale(.62) translate(-270 -470)">'
    '<circle cx="270" cy="470" r="40" fill="%s"/>'
    '<path d="M292 440q18 18 12 44q-8 22-30 26q24-20 18-70z" fill="%s" stroke="none"/>'
    '<circle cx="270" cy="470" r="40" fill="none"/>'
    '<path d="M249 467q7 5 14 0M277 467q7 5 14 0" fill="none" stroke-width="3.5"/>'
    '<ellipse cx="270" cy="486" rx="18" ry="12" fill="#f2dfb4" stroke-width="2"/>'
    '<path d="M266 480h8l-4 5z" fill="#211d33" stroke-width="1.5"/></g>' % (TWIN, TWIN_SHADE),
    '<path d="M270 506q-42 36 0 80" fill="none" stroke="#b98a4a" stroke-width="5"/>'
    '<path d="M270 506q42 36 0 80" fill="none" stroke="#b98a4a" stroke-width="5"/>'
    '<path d="M270 506q-42 36 0 80M270 506q42 36 0 80" fill="none" stroke="#211d33" stroke-width="1.4" '
    'stroke-dasharray="2 3"/>',
    '<path d="M266 584l8 0 2 18-12 0z" fill="#d9b070" stroke-width="2.5"/><circle cx="270" cy="597" r="2.5" '
    'fill="#211d33" stroke="none"/>',
    '<path d="M238 528q-16 14-16 38" stroke-width="17" fill="none"/><path d="M238 528q-16 14-16 38" stroke="%s" '
    'stroke-width="11" fill="none"/><path d="M300 528q16 14 16 38" stroke-width="17" fill="none"/>'
    '<path d="M300 528q16 14 16 38" stroke="%s" stroke-width="11" fill="none"/>' % (FELT, FELT),
    '<g transform="rotate(-14 250 430)"><ellipse cx="250" cy="396" rx="13" ry="40" fill="%s"/></g>'
    '<g transform="rotate(12 290 430)"><ellipse cx="290" cy="396" rx="13" ry="40" fill="%s"/></g>' % (FELT, FELT),
    '<g transform="translate(244 404) rotate(10) scale(1.1)">%s</g>' % PATCH,
    '<circle cx="270" cy="470" r="40" fill="%s"/>' % FELT,
    '<path d="M250 440q-18 18-12 44q8 22 30 26q-24-20-18-70z" fill="%s" stroke="none"/>' % SHADE,
    '<circle cx="270" cy="470" r="40" fill="none"/>',
    '<path d="M270 432v74" stroke="%s" stroke-width="2" stroke-dasharray="3 3"/>' % SHADE,
    '<path d="M292 446q8 8 8 18" stroke="#fff8ea" stroke-width="2" fill="none" opacity=".6"/>')


def stage7():
    defs = ('<clipPath id="pic_glass"><circle cx="190" cy="360" r="78"/></clipPath>\n'
            '<radialGradient id="pic_vignette" r=".75"><stop offset=".55" stop-color="#211d33" stop-opacity="0"/>'
            '<stop offset="1" stop-color="#211d33" stop-opacity=".9"/></radialGradient>\n' +
            borrow('stages/07-twins/attic.svg', A) + borrow('stages/07-twins/twins.svg', T) +
            borrow('cast/robo_1.svg', R))
    now = room() + toy(mouth='mouth_sad', tears=True)
    out = []
    # The empty chair beside the crying rabbit, its cushion stained.
    out.append(card('STAGE_TWINS_1', 352, 520, 1.3, now))
    # The three ways out: the door's high knob, the window's latch, the hole.
    out.append(card('STAGE_TWINS_2', 470, 505, 0.75, now))
    out.append(card('STAGE_TWINS_2_2', 190, 370, 1.55, now))
    out.append(card('STAGE_TWINS_2_3', 420, 238, 1.45, now + ink(
        use(A + 'twins_drop', 'translate(0 300)'), use(A + 'twins_drop', 'translate(0 380)'))))
    # The rabbit seen from behind: the zip open, the twin asleep inside.
    back = room() + BACKVIEW
    out.append(card('STAGE_TWINS_3', 272, 500, 1.45, back, 0.35))
    # The closing tableau: the twins side by side, the protagonist beside them.
    pair = room() + twin() + toy(eyes='eyes_glad') + robo(120, 720)
    out.append(card('RESULT_TWINS', 322, 525, 0.8, pair, 0.35))
    # The rainy night: the rabbit awake beside its twin under the drip.
    night = room(night=True) + twin() + toy(mouth='mouth_open', dx=0, dy=0) + ink(
        use(A + 'twins_drop', 'translate(0 260)'), use(A + 'twins_drop', 'translate(0 420)'))
    out.append(card('AFTER_TWINS', 330, 470, 0.95, night, 0.3))
    # The map's emblem: the two on their chairs.
    out.append(picture('SELECT_BMP_7', 104, 104, 340, 450, 0.27, room() + twin() + toy(eyes='eyes_glad'),
                       vignette(104, 104, 0.3)))
    return defs, ''.join(out)


HEADER = '''<svg xmlns="http://www.w3.org/2000/svg" viewBox="-200 -140 400 280" width="400" height="280">
<!-- Written by pictures.py from the stage's own drawings: the clear cards of the empty chair, the three ways
     out and the rabbit's back, the result card, the after card and the node of the stage map. -->
<defs>
%s
</defs>
%s</svg>
'''

if __name__ == '__main__':
    with open(os.path.join(HERE, 'pictures.svg'), 'w', encoding='utf-8') as f:
        f.write(HEADER % stage7())
