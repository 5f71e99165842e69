#!/usr/bin/env python3
"""Writes the card and map pictures of stage 15 as a drawing of its own.

Each picture is composed of the stage's own drawings (the storeroom, the
chest and the protagonist), copied in with their ids renamed so that nothing
clashes with the pieces they come from, and framed for its card: 400 x 280
units for the clear, after and result cards, 104 x 104 for the map's node.
Run it again after an edit of those drawings:

    python3 assets/stages/15-mimic/pictures.py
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


C, M, R = 'pc_', 'pm_', 'pr_'
BACK = ['wall', 'window', 'floor', 'beam', 'stairs', 'shelf', 'file', 'casks', 'step', 'mat', 'powder', 'cushion']


def room(sign=True, marble=False, new_sign=False, late=False):
    names = [n if not (late and n == 'window') else 'window_late' for n in BACK]
    names = names + (['sign'] if sign else []) + (['sign_new'] if new_sign else []) + (['marble'] if marble else [])
    return ink(*(use(C + 'mimic_' + n) for n in names))


def front():
    return ink(use(C + 'mimic_near'), use(C + 'mimic_glow'))


def chest(state='shut', eyes=None, extra=()):
    if state == 'shut':
        parts = ['box_body', 'lid_shut']
    else:
        parts = ['lid_open', 'tongue', 'mouth', 'box_body']
    parts += list(extra) + ([eyes] if eyes else [])
    return ink(*(use(M + 'mimic_' + p) for p in parts))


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


def inset(name, x, y, r, cx, cy, scale, content):
    """A round close-up over a card, framed in brass: what lies at cx, cy in
    the room, drawn at the given scale."""
    return ('<clipPath id="inset_{n}"><circle cx="{x}" cy="{y}" r="{r}"/></clipPath>'
            '<g clip-path="url(#inset_{n})"><rect x="{x0}" y="{y0}" width="{d}" height="{d}" fill="#211d33"/>'
            '<g transform="translate({x} {y}) scale({s}) translate({tx} {ty})">{content}</g></g>'
            '<circle cx="{x}" cy="{y}" r="{r}" fill="none" stroke="#211d33" stroke-width="9"/>'
            '<circle cx="{x}" cy="{y}" r="{r}" fill="none" stroke="#b98a4a" stroke-width="4.5"/>').format(
                n=name, x=x, y=y, r=r, x0=x - r, y0=y - r, d=2 * r, s=scale, tx=-cx, ty=-cy, content=content)


def stage15():
    defs = ('<radialGradient id="pic_vignette" r=".75"><stop offset=".55" stop-color="#211d33" stop-opacity="0"/>'
            '<stop offset="1" stop-color="#211d33" stop-opacity=".9"/></radialGradient>\n' +
            borrow('stages/15-mimic/cellar.svg', C) + borrow('stages/15-mimic/mimic.svg', M) +
            borrow('cast/robo_1.svg', R))
    out = []
    now = room() + chest()
    # The gap under the lid, close: both rows of teeth, every tip round.
    out.append(card('STAGE_MIMIC_1', 390, 488, 2.1, now + front(), 0.35))
    # The knock: the protagonist on the mat before the chest, its eyes peeping.
    out.append(card('STAGE_MIMIC_2', 330, 560, 0.95, room() + chest(eyes='eyes_peek') + robo(250, 700, 'arm_up'),
                    0.35))
    # The three traces together: the file on the shelf, the powder, the cushion.
    opened = room() + chest('open', 'eyes')
    # The file is small at this distance: a close-up of it over the wine rack.
    out.append(picture('STAGE_MIMIC_3', 400, 280, 415, 500, 0.6, opened,
                       vignette(400, 280, 0.2) + inset('file', 128, -62, 66, 299, 302, 1.15, room())))
    # The closing tableau: the chest open and glad, the protagonist beside it.
    out.append(card('RESULT_MIMIC', 310, 522, 0.85, room(sign=False) + chest('open', 'eyes_glad') + robo(205, 715) +
                    front(), 0.35))
    # The next night: the marble on the mat, the chest peeping at it.
    out.append(card('AFTER_MIMIC', 400, 520, 0.8, room(sign=False, marble=True, late=True) + chest(eyes='eyes_peek') +
                    front(), 0.3))
    # The map's emblem: the chest with its teeth in the gap.
    out.append(picture('SELECT_BMP_15', 104, 104, 390, 520, 0.5, room() + chest(eyes='eyes_peek'),
                       vignette(104, 104, 0.3)))
    return defs, ''.join(out)


HEADER = '''<svg xmlns="http://www.w3.org/2000/svg" viewBox="-200 -140 400 280" width="400" height="280">
<!-- Written by pictures.py from the stage's own drawings: the clear cards of the teeth, the knock and the
     three traces, the result card, the after card and the node of the stage map. -->
<defs>
%s
</defs>
%s</svg>
'''

if __name__ == '__main__':
    with open(os.path.join(HERE, 'pictures.svg'), 'w', encoding='utf-8') as f:
        f.write(HEADER % stage15())
