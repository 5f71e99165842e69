#!/usr/bin/env python3
"""Writes the card and map pictures of stage 10 as a drawing of its own.

Each picture is composed of the stage's own drawings (the bandstand, the frog,
the band and the protagonist), copied in with their ids renamed so that
nothing clashes with the pieces they come from, and framed for its card:
400 x 280 units for the clear, after and result cards, 104 x 104 for the
map's node. Run it again after an edit of those drawings:

    python3 assets/stages/10-frog/pictures.py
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


S, C, R = 'ps_', 'pc_', 'pr_'
BACK = ['sky', 'far', 'stand', 'roof', 'posts', 'pond', 'podium', 'stool', 'stand_empty', 'stand_b']


def room(early=False, score=True, triangle=True, far=''):
    names = list(BACK)
    if early:
        names[0] = 'sky_early'
    names += (['score'] if score else []) + (['triangle_new' if early else 'triangle'] if triangle else [])
    parts = [use(S + 'frog_' + n) for n in names]
    return ink(*(parts[:2] + [far] + parts[2:]))


def frog(dx=0, dy=0, mouth='mouth'):
    return ink(*(use(C + 'frog_frog_' + p) for p in ['body', 'arm', 'head', 'eyes', mouth]),
               transform='translate(%g %g)' % (dx, dy))


def band(key, parts):
    return ink(*(use(C + 'frog_%s_%s' % (key, p)) for p in parts))


def everyone(b_up=False):
    b = ['body', 'drum', 'head', 'eyes', 'mouth'] + (['sheet', 'arms_up'] if b_up else ['arms'])
    return (band('a', ['body', 'head', 'eyes', 'mouth', 'arm']) + band('b', b) +
            band('c', ['body', 'head', 'eyes', 'mouth', 'tuba']))


def robo(x, y):
    return ink(*(use(R + 'robo_1_' + p) for p in ['shadow', 'legs', 'body', 'arm', 'scarf', 'head']),
               transform='translate(%g %g)' % (x, y))


def stage10():
    defs = ('<radialGradient id="pic_vignette" r=".75"><stop offset=".55" stop-color="#211d33" stop-opacity="0"/>'
            '<stop offset="1" stop-color="#211d33" stop-opacity=".9"/></radialGradient>\n' +
            borrow('stages/10-frog/bandstand.svg', S) + borrow('stages/10-frog/frog.svg', C) +
            borrow('cast/robo_1.svg', R))
    now = room() + everyone() + frog()
    out = []
    # The gap in the line: the empty stool, then the empty stand.
    out.append(card('STAGE_FROG_1', 262, 520, 1.6, now))
    out.append(card('STAGE_FROG_1_2', 330, 500, 1.6, now))
    # The dusty triangle on its nail, the cobweb across it.
    out.append(card('STAGE_FROG_2', 60, 360, 1.75, now, 0.35))
    # The score held up: the rest circled, the child's writing in its corner.
    held = room(score=False) + everyone(b_up=True) + frog()
    out.append(card('STAGE_FROG_3', 364, 426, 2.2, held, 0.3))
    # The closing tableau: the band, the frog and the protagonist on the jetty.
    out.append(card('RESULT_FROG', 318, 590, 0.62, held + robo(92, 800), 0.35))
    # The evening the whale left: the ferry on the far water, the triangle new.
    ferry = use(C + 'frog_whale', 'translate(-290 0)') + use(C + 'frog_whale_hand', 'translate(-290 0)')
    early = room(early=True, far=ferry) + ink(use(S + 'frog_bunting')) + everyone() + frog()
    out.append(card('AFTER_FROG', 330, 440, 0.85, early, 0.3))
    # The map's emblem: the frog with its baton up.
    out.append(picture('SELECT_BMP_10', 104, 104, 538, 648, 0.78, room() + frog(), vignette(104, 104, 0.3)))
    return defs, ''.join(out)


HEADER = '''<svg xmlns="http://www.w3.org/2000/svg" viewBox="-200 -140 400 280" width="400" height="280">
<!-- Written by pictures.py from the stage's own drawings: the clear cards of the empty stool and stand, the
     triangle and the writing on the score, the result card, the after card and the node of the stage map. -->
<defs>
%s
</defs>
%s</svg>
'''

if __name__ == '__main__':
    with open(os.path.join(HERE, 'pictures.svg'), 'w', encoding='utf-8') as f:
        f.write(HEADER % stage10())
