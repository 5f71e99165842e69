#!/usr/bin/env python3
"""Writes the card and map pictures of stage 11 as a drawing of its own.

Each picture is composed of the stage's own drawings (the parlour, the
portrait and the protagonist), copied in with their ids renamed so that nothing
clashes with the pieces they come from, and framed for its card: 400 x 280
units for the clear, after and result cards, 104 x 104 for the map's node.
Run it again after an edit of those drawings:

    python3 assets/stages/11-women/pictures.py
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


P, F, R = 'pp_', 'pf_', 'pr_'
ROOM = ['wall', 'window', 'curtain', 'floor', 'rug', 'clock', 'pendulum', 'cord', 'chest', 'drawer', 'stand', 'pins',
        'moonbeam']


def room(hands='hands_1205', drawer_open=False, today=True):
    names = ROOM + (['drawer_open'] if drawer_open else []) + [hands] + (['damp'] if today else [])
    return ink(*(use(P + 'women_' + n) for n in names))


def things():
    return ink(use(P + 'women_chest_top'), use(P + 'women_near'))


def fig(*names):
    return ink(*(use(F + 'women_' + n) for n in names))


def robo(x, y):
    return ink(*(use(R + 'robo_1_' + p) for p in ['shadow', 'legs', 'body', 'arm', 'scarf', 'head']),
               transform='translate(%g %g)' % (x, y))


def stage11():
    defs = ('<radialGradient id="pic_vignette" r=".75"><stop offset=".55" stop-color="#211d33" stop-opacity="0"/>'
            '<stop offset="1" stop-color="#211d33" stop-opacity=".9"/></radialGradient>\n' +
            borrow('stages/11-women/parlour.svg', P) + borrow('stages/11-women/women.svg', F) +
            borrow('cast/robo_1.svg', R))
    out = []
    # The right pin and its drum, the clock's cord wound on it, the old face turned out.
    out.append(card('STAGE_WOMEN_1', 468, 356, 1.7, room('hands_12') + fig('old') + things()))
    # The two red shawls: the young face in the frame, the old one on the chest.
    both = room() + fig('young', 'patch', 'board') + things()
    out.append(card('STAGE_WOMEN_2', 424, 478, 0.95, both))
    # The old face on the chest: eighty, white-haired, in the same shawl.
    out.append(card('STAGE_WOMEN_3', 548, 468, 1.5, both, 0.35))
    # The closing tableau: the two faces side by side, the drawer open on the wax, the protagonist.
    out.append(card('RESULT_WOMEN', 330, 520, 0.62, room(drawer_open=True) + fig('young', 'patch', 'board') +
                    things() + robo(92, 800), 0.35))
    # The night before the whale: the old face turned out, the girl with her lamp.
    out.append(card('AFTER_WOMEN', 420, 520, 0.78, room('hands_12', today=False) + fig('old') + things() +
                    fig('girl_lamp', 'girl'), 0.3))
    # The map's emblem: the portrait on its stand.
    out.append(picture('SELECT_BMP_11', 104, 104, 320, 420, 0.27, room() + fig('young', 'patch'),
                       vignette(104, 104, 0.3)))
    return defs, ''.join(out)


HEADER = '''<svg xmlns="http://www.w3.org/2000/svg" viewBox="-200 -140 400 280" width="400" height="280">
<!-- Written by pictures.py from the stage's own drawings: the clear cards of the pin, the two shawls and the
     old face, the result card, the after card and the node of the stage map. -->
<defs>
%s
</defs>
%s</svg>
'''

if __name__ == '__main__':
    with open(os.path.join(HERE, 'pictures.svg'), 'w', encoding='utf-8') as f:
        f.write(HEADER % stage11())
