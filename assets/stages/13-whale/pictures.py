#!/usr/bin/env python3
"""Writes the card and map pictures of stage 13 as a drawing of its own.

Each picture is composed of the stage's own drawings (the whale's cabin, its
horn and mouth, and the protagonist), copied in with their ids renamed so
that nothing clashes with the pieces they come from, and framed for its
card: 400 x 280 units for the clear, after and result cards, 104 x 104 for
the map's node. Run it again after an edit of those drawings:

    python3 assets/stages/13-whale/pictures.py
"""

import os
import re

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.dirname(os.path.dirname(HERE))
INK = 'stroke="#211d33" stroke-width="3" stroke-linejoin="round" stroke-linecap="round" fill="none"'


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


B, W, R = 'pb_', 'pw_', 'pr_'


def room(dawn=False, seat=True):
    names = ['back'] + (['outside_dawn'] if dawn else []) + ['lamps_lit', 'glow', 'near'] + (['seat'] if seat else [])
    return ink(*(use(B + 'whale_' + n) for n in names),
               use(W + 'whale_lips'), use(W + 'whale_lip_lower'),
               *( [use(B + 'whale_dawn')] if dawn else []))


def dark_room():
    """The cabin by night, as the first question shows it: the lamps out, the
    night over everything, the horn catching the lantern's light."""
    return ink(*(use(B + 'whale_' + n) for n in ['back', 'lamps_night', 'near', 'seat']),
               use(W + 'whale_lips'), use(W + 'whale_lip_lower'),
               use(W + 'whale_horn_pipe'), use(W + 'whale_horn_bell'),
               use(B + 'whale_dark'), use(B + 'whale_glints'),
               use(W + 'whale_horn_glint'), use(W + 'whale_horn_voice'))


def horn(voice=False):
    parts = ['pipe', 'eye', 'bell'] + (['voice'] if voice else [])
    return ink(*(use(W + 'whale_horn_' + p) for p in parts))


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


def stage13():
    defs = ('<radialGradient id="pic_vignette" r=".75"><stop offset=".55" stop-color="#211d33" stop-opacity="0"/>'
            '<stop offset="1" stop-color="#211d33" stop-opacity=".9"/></radialGradient>\n' +
            borrow('stages/13-whale/belly.svg', B) + borrow('stages/13-whale/whale.svg', W) +
            borrow('cast/robo_1.svg', R))
    out = []
    # The speaking tube's horn glinting in the dark, the voice spreading from it.
    out.append(card('STAGE_WHALE_1', 440, 290, 1.1, dark_room(), 0.3))
    # The ribs arching over the benches to the far mouth.
    out.append(card('STAGE_WHALE_2', 190, 370, 0.9, room() + horn(), 0.35))
    # The protagonist beside the small seat: its back, its hook, its height.
    out.append(card('STAGE_WHALE_3', 385, 622, 0.8, room() + horn() + robo(200, 800), 0.35))
    # The closing tableau: the protagonist by its seat, the whale's horn above,
    # the cabin lit down to the open mouth.
    out.append(card('RESULT_WHALE', 330, 568, 0.62, room() + horn() + robo(200, 800), 0.3))
    # The morning after the crossing: dawn at the far shore in the open mouth, the horn listening.
    out.append(card('AFTER_WHALE', 360, 330, 0.95, room(dawn=True) + horn(), 0.3))
    # The map's emblem: the whale's horn speaking, the ribs behind it.
    out.append(picture('SELECT_BMP_13', 104, 104, 492, 256, 0.5, room() + horn(voice=True), vignette(104, 104, 0.3)))
    return defs, ''.join(out)


HEADER = '''<svg xmlns="http://www.w3.org/2000/svg" viewBox="-200 -140 400 280" width="400" height="280">
<!-- Written by pictures.py from the stage's own drawings: the clear cards of the horn, the ribs and the small
     seat, the result card, the after card and the node of the stage map. -->
<defs>
%s
</defs>
%s</svg>
'''

if __name__ == '__main__':
    with open(os.path.join(HERE, 'pictures.svg'), 'w', encoding='utf-8') as f:
        f.write(HEADER % stage13())
