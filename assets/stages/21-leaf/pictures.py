#!/usr/bin/env python3
"""Writes the card and map pictures of stage 21 as a drawing of its own.

Each picture is composed of the stage's own drawings (the hill, the leaf,
the protagonist, and the mimic of stage 15 for the after card), copied in
with their ids renamed so that nothing clashes with the pieces they come
from, and framed for its card: 400 x 280 units for the clear, after and
result cards, 104 x 104 for the map's node. Run it again after an edit of
those drawings:

    python3 assets/stages/21-leaf/pictures.py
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


H, L, R, M, C = 'ph_', 'pl_', 'pr_', 'pm_', 'pc_'


def hill(night=False, lid=True, shadow=True):
    n = '_night' if night else ''
    names = ['leaf_sky' + n, 'leaf_moon', 'leaf_far' + n, 'leaf_hill' + n, 'leaf_tree', 'leaf_nest', 'leaf_web',
             'leaf_kite', 'leaf_wire', 'leaf_mushrooms', 'leaf_pliers', 'leaf_box_body']
    if lid:
        names.append('leaf_box_lid')
    if shadow:
        names.append('leaf_box_shadow')
    return ink(*(use(H + p) for p in names))


def front(bright=False):
    return ink(use(H + 'leaf_near'), use(H + ('leaf_glow_bright' if bright else 'leaf_glow')))


def leaf(eyes='eyes', mouth='mouth', body='front'):
    return ink(use(L + 'leaf_leaf_' + body), use(L + 'leaf_leaf_' + eyes), use(L + 'leaf_leaf_' + mouth))


def robo(x, y):
    return ink(*(use(R + 'robo_1_' + p) for p in ['shadow', 'legs', 'body', 'arm', 'scarf', 'head']),
               transform='translate(%g %g)' % (x, y))


def mimic(x, y, s, sign=False):
    parts = ([use(C + 'mimic_sign', 'translate(150 -104) rotate(8 250 610)')] if sign else []) + [
        use(M + 'mimic_box_body'), use(M + 'mimic_lid_shut'), use(M + 'mimic_eyes_peek')]
    return ink(*parts, transform='translate(%g %g) scale(%g) translate(-390 -606)' % (x, y, s))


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


def stage21():
    defs = ('<radialGradient id="pic_vignette" r=".75"><stop offset=".55" stop-color="#211d33" stop-opacity="0"/>'
            '<stop offset="1" stop-color="#211d33" stop-opacity=".9"/></radialGradient>\n' +
            borrow('stages/21-leaf/hill.svg', H) + borrow('stages/21-leaf/leaf.svg', L) +
            borrow('cast/robo_1.svg', R) + borrow('stages/15-mimic/mimic.svg', M) +
            borrow('stages/15-mimic/cellar.svg', C))
    now = hill() + leaf() + front()
    out = []
    # The stalk up close: the copper wire wound round it and round the twig.
    out.append(card('STAGE_LEAF_1', 445, 296, 2.3, now, 0.35))
    # The pliers among the roots, their handles in turquoise cloth, and the coil of wire.
    out.append(card('STAGE_LEAF_2', 318, 742, 2.4, now, 0.35))
    # The box in the leaf's shadow, its sides rusted and its lid clean; the leaf above.
    out.append(card('STAGE_LEAF_3', 556, 676, 1.7, now, 0.35))
    # The closing tableau: the lantern filled and bright, the leaf glad on its branch.
    glad = hill() + leaf('eyes_glad', 'mouth_smile') + front(bright=True) + robo(100, 800)
    out.append(card('RESULT_LEAF', 330, 520, 0.56, glad, 0.35))
    # The next night: the mimic at the foot of the tree, the old sign in its teeth.
    night = hill(night=True) + leaf('eyes_up') + mimic(330, 750, 0.55, sign=True) + ink(use(H + 'leaf_near'))
    out.append(card('AFTER_LEAF', 350, 522, 0.58, night, 0.3))
    # The map's emblem: the last leaf on its wired twig, the moon behind.
    out.append(picture('SELECT_BMP_21', 104, 104, 442, 335, 0.5, now, vignette(104, 104, 0.3)))
    return defs, ''.join(out)


HEADER = '''<svg xmlns="http://www.w3.org/2000/svg" viewBox="-200 -140 400 280" width="400" height="280">
<!-- Written by pictures.py from the stage's own drawings: the clear cards of the wired stalk, the pliers and
     the box in the leaf's shadow, the result card, the after card and the node of the stage map. -->
<defs>
%s
</defs>
%s</svg>
'''

if __name__ == '__main__':
    with open(os.path.join(HERE, 'pictures.svg'), 'w', encoding='utf-8') as f:
        f.write(HEADER % stage21())
