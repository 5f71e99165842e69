#!/usr/bin/env python3
"""Writes the card and map pictures of stage 8 as a drawing of its own.

Each picture is composed of the stage's own drawings (the garden, its flowers
and the protagonist), copied in with their ids renamed so that nothing
clashes with the pieces they come from, and framed for its card: 400 x 280
units for the clear, after and result cards, 104 x 104 for the map's node.
Run it again after an edit of those drawings:

    python3 assets/stages/08-garden/pictures.py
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


G, F, W, RB = 'pg_', 'pf_', 'pw_', 'pr_'
BACK = ['sky', 'town', 'wall', 'ground', 'shed', 'post', 'screen2', 'bed']
FRONT = ['barrel', 'near']


def garden(extra_back='', wash=''):
    return ink(*(use(G + 'garden_' + n) for n in BACK), extra_back)


def front():
    return ink(*(use(G + 'garden_' + n) for n in FRONT))


def flower(k, eyes='eyes', mouth='mouth'):
    return ink(*(use(F + 'garden_%s_%s' % (k, p)) for p in ['stem', 'head', eyes, mouth]))


def flowers(eyes='eyes', mouth='mouth'):
    return ''.join(flower(k, eyes, mouth) for k in 'dcba')


def seed(name='garden_seedling'):
    return ink(use(F + name))


def robo(x, y):
    return ink(*(use(RB + 'robo_1_' + p) for p in ['shadow', 'legs', 'body', 'arm', 'scarf', 'head', 'eyes']),
               transform='translate(%g %g)' % (x, y))


def stage8():
    defs = ('<radialGradient id="pic_vignette" r=".75"><stop offset=".55" stop-color="#211d33" stop-opacity="0"/>'
            '<stop offset="1" stop-color="#211d33" stop-opacity=".9"/></radialGradient>\n' +
            borrow('stages/08-garden/garden.svg', G) + borrow('stages/08-garden/flowers.svg', F) +
            borrow('stages/08-garden/weather.svg', W) + borrow('cast/robo_1.svg', RB))
    now = garden() + seed() + flowers() + front()
    out = []
    # The watering can on its post, dry, the cobweb over its spout.
    out.append(card('STAGE_GARDEN_1', 106, 262, 1.7, now))
    # The rain barrel under the downpipe, brimming.
    out.append(card('STAGE_GARDEN_2', 576, 600, 1.2, now))
    # The seedling under the tips of the leaves, its butterfly tag.
    out.append(card('STAGE_GARDEN_3', -70, 640, 1.6, now + ink(use(F + 'garden_drip')), 0.35))
    # The closing tableau: the seedling, the four bowed over it, the protagonist watering them.
    out.append(card('RESULT_GARDEN', 86, 496, 0.54, now + robo(-222, 764), 0.35))
    # The storm night: the flowers bowed in the rain, the seedling cowering.
    night = garden() + seed('garden_seedling_cower') + flowers(eyes='eyes_closed') + front() + ink(
        use(W + 'garden_rain'), use(G + 'garden_night'))
    out.append(card('AFTER_GARDEN', 96, 520, 0.6, night, 0.3))
    # The map's emblem: the bowed flowers and the seedling.
    out.append(picture('SELECT_BMP_8', 104, 104, 70, 510, 0.2, now, vignette(104, 104, 0.3)))
    return defs, ''.join(out)


HEADER = '''<svg xmlns="http://www.w3.org/2000/svg" viewBox="-200 -140 400 280" width="400" height="280">
<!-- Written by pictures.py from the stage's own drawings: the clear cards of the watering can, the rain barrel
     and the seedling, the result card, the after card and the node of the stage map. -->
<defs>
%s
</defs>
%s</svg>
'''

if __name__ == '__main__':
    with open(os.path.join(HERE, 'pictures.svg'), 'w', encoding='utf-8') as f:
        f.write(HEADER % stage8())
