#!/usr/bin/env python3
"""Writes the card and map pictures of stage 19 as a drawing of its own.

Each picture is composed of the stage's own drawings (the office, the clerk
and the protagonist), copied in with their ids renamed so that nothing
clashes with the pieces they come from, and framed for its card: 400 x 280
units for the clear, after and result cards, 104 x 104 for the map's node.
Run it again after an edit of those drawings:

    python3 assets/stages/19-octopus/pictures.py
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
                   lambda m: '<g id="%s"%s>' % (m.group(1), m.group(2).replace(' display="none"', '')), inner)
    inner = re.sub(r'<g stroke="#211d33"[^>]*>', '<g>', inner, count=1)
    return inner.replace('<defs>', '').replace('</defs>', '')


def use(name, transform=''):
    return '<use href="#%s"%s/>' % (name, ' transform="%s"' % transform if transform else '')


def ink(*parts, transform=''):
    return '<g %s%s>%s</g>' % (INK, ' transform="%s"' % transform if transform else '', ''.join(parts))


O, K, R = 'po_', 'pk_', 'pr_'
BACK = ['wall', 'window', 'lamp', 'shelf', 'things', 'tags', 'floor']


def room(dusk=False):
    return ink(*(use(O + 'octopus_' + ('window_dusk' if dusk and n == 'window' else n)) for n in BACK))


def front():
    return ink(*(use(O + 'octopus_' + n) for n in ['counter', 'desk', 'glow', 'near']))


def clerk(pose='stand', eyes='eyes'):
    if pose == 'sit':
        parts = ['sit_arms', 'sit_head', 'sit_' + eyes]
    else:
        parts = ['stand_arms', 'free_arm', 'stand_head', 'stand_' + eyes, 'umbrella']
    return ink(*(use(K + 'octopus_' + p) for p in parts))


def walker(place):
    return ink(*(use(K + 'octopus_walk_%s_%s' % (place, p)) for p in ['legs', 'hands', 'head', 'eyes']))


def robo(x, y, arm='arm'):
    return ink(*(use(R + 'robo_1_' + p) for p in ['shadow', 'legs', 'body', arm, 'scarf', 'head']),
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


def stage19():
    defs = ('<radialGradient id="pic_vignette" r=".75"><stop offset=".55" stop-color="#211d33" stop-opacity="0"/>'
            '<stop offset="1" stop-color="#211d33" stop-opacity=".9"/></radialGradient>\n' +
            borrow('stages/19-octopus/office.svg', O) + borrow('stages/19-octopus/octopus.svg', K) +
            borrow('cast/robo_1.svg', R))
    out = []
    # The umbrella's cubby, close on its tag with the red umbrella, and nothing inside.
    out.append(card('STAGE_OCTOPUS_1', 212, 368, 2.3, room() + clerk('sit', 'eyes_worry') + front(), 0.35))
    # The red umbrella in the clerk's own arm, close.
    out.append(card('STAGE_OCTOPUS_2', 290, 344, 1.2, room() + clerk() + front(), 0.35))
    # The free arm raised, and the pier beyond the window that it points at.
    out.append(card('STAGE_OCTOPUS_3', 530, 300, 1.1, room() + clerk('stand', 'eyes_up') + front(), 0.35))
    # The closing tableau: the clerk with its arms full, the protagonist at the counter.
    out.append(card('RESULT_OCTOPUS', 360, 460, 0.75, room() + clerk('stand', 'eyes_up') + front() +
                    robo(170, 800, 'arm_up'), 0.35))
    # The day after: the office at dusk, the clerk setting out on its rounds.
    out.append(card('AFTER_OCTOPUS', 440, 520, 0.8, room(dusk=True) + front() + walker('office'), 0.3))
    # The map's emblem: the clerk's face and the red umbrella.
    out.append(picture('SELECT_BMP_19', 104, 104, 400, 330, 0.4, room() + clerk() + front(),
                       vignette(104, 104, 0.3)))
    return defs, ''.join(out)


HEADER = '''<svg xmlns="http://www.w3.org/2000/svg" viewBox="-200 -140 400 280" width="400" height="280">
<!-- Written by pictures.py from the stage's own drawings: the clear cards of the empty cubby, the red
     umbrella and the free arm, the result card, the after card and the node of the stage map. -->
<defs>
%s
</defs>
%s</svg>
'''

if __name__ == '__main__':
    with open(os.path.join(HERE, 'pictures.svg'), 'w', encoding='utf-8') as f:
        f.write(HEADER % stage19())
