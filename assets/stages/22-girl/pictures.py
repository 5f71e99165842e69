#!/usr/bin/env python3
"""Writes the card and map pictures of stage 22 as a drawing of its own.

Each picture is composed of the stage's own drawings (the courtyard, the
people of girl.svg and the protagonist), copied in with their ids renamed so
that nothing clashes with the pieces they come from, and framed for its
card: 400 x 280 units for the clear, after and result cards, 104 x 104 for
the map's node. Run it again after an edit of those drawings:

    python3 assets/stages/22-girl/pictures.py
"""

import os
import re

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.dirname(os.path.dirname(HERE))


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
    return inner.replace('<defs>', '').replace('</defs>', '')


def use(name, transform=''):
    return '<use href="#%s"%s/>' % (name, ' transform="%s"' % transform if transform else '')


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


C, G, R = 'pc_', 'pg_', 'pr_'
YARD = ['sky', 'roofs', 'house', 'backwall', 'rightwall', 'line', 'floor', 'chalk', 'bench', 'lamp', 'ball', 'pot',
        'projector', 'reel_a', 'reel_b', 'beam', 'mist']


def yard(kind=''):
    if kind == 'past':
        names = ['girl_past_' + n for n in YARD if n not in ('projector', 'reel_a', 'reel_b', 'beam', 'mist')]
    elif kind == 'night':
        names = ['girl_night_' + n for n in YARD if n not in ('ball', 'reel_a', 'reel_b')]
    else:
        names = ['girl_' + n for n in YARD]
    return ''.join(use(C + n) for n in names)


def robo(x, y):
    return ''.join(use(R + 'robo_1_' + p, 'translate(%g %g)' % (x, y))
                   for p in ['shadow', 'legs', 'body', 'arm', 'scarf', 'head', 'eyes'])


def film(name):
    return use(G + 'girl_film_%s_glow' % name) + use(G + 'girl_film_' + name)


def strip(now):
    """A strip of film across the card: three frames of the yard, the girl
    waving, then back at the start, then waving again just as before."""
    out = ['<rect x="-200" y="-140" width="400" height="280" fill="#2a2220"/>']
    for y in (-128, 112):
        for x in range(-190, 200, 28):
            out.append('<rect x="%d" y="%d" width="14" height="16" rx="3" fill="#f3e9d2" opacity=".85"/>' % (x, y))
    frames = [(-126, 'wave', 250, 600), (0, 'oops', 452, 720), (126, 'wave', 250, 600)]
    for i, (fx, pose, cx, cy) in enumerate(frames):
        out.append('<clipPath id="pic_frame%d"><rect x="%d" y="-100" width="112" height="200" rx="4"/></clipPath>'
                   % (i, fx - 56))
        out.append('<g clip-path="url(#pic_frame%d)"><g transform="translate(%d 0) scale(.8) translate(%d %d)">%s'
                   '</g><rect x="%d" y="-100" width="112" height="200" fill="#f6d8a0" opacity=".12"/></g>' % (
                       i, fx, -cx, -cy, now + film(pose), fx - 56))
        out.append('<rect x="%d" y="-100" width="112" height="200" rx="4" fill="none" stroke="#211d33" '
                   'stroke-width="3"/>' % (fx - 56))
    return ''.join(out)


def stage22():
    defs = ('<radialGradient id="pic_vignette" r=".75"><stop offset=".55" stop-color="#211d33" stop-opacity="0"/>'
            '<stop offset="1" stop-color="#211d33" stop-opacity=".9"/></radialGradient>\n')
    sources = (borrow('stages/22-girl/court.svg', C) + borrow('stages/22-girl/girl.svg', G) +
               borrow('cast/robo_1.svg', R))
    now = yard() + use(C + 'girl_near')
    out = []
    # The chalk circles, the girl hopping in them.
    out.append(card('STAGE_GIRL_1', 345, 632, 0.86, now + film('hop_end')))
    # The same day again: three frames of the film, and the third is the first.
    out.append(picture('STAGE_GIRL_2', 400, 280, 0, 0, 1, strip(now), vignette(400, 280, 0.3)))
    # The projector on the sill, the moth on its lens, its light going out.
    out.append(card('STAGE_GIRL_3', 92, 515, 1.7, now + use(G + 'girl_moth_lens')))
    # The closing tableau: the protagonist watching her wave.
    out.append(card('RESULT_GIRL', 395, 610, 0.78, now + film('wave') + robo(545, 800) + use(C + 'girl_glow'), 0.35))
    # The summer evening: the girl in colour waving to her father at the door.
    out.append(card('AFTER_GIRL', 205, 536, 0.8, yard('past') + use(G + 'girl_real_shadow') +
                    use(G + 'girl_father_body', 'translate(125 30)') +
                    use(G + 'girl_father_head', 'translate(125 30)') + use(G + 'girl_real_wave'), 0.3))
    # The map's emblem: the projector and the girl of light.
    out.append(picture('SELECT_BMP_22', 104, 104, 172, 560, 0.3, now + film('wave'), vignette(104, 104, 0.3)))
    return defs + sources, ''.join(out)


HEADER = '''<svg xmlns="http://www.w3.org/2000/svg" viewBox="-200 -140 400 280" width="400" height="280">
<!-- Written by pictures.py from the stage's own drawings: the clear cards of the chalk circles, the same
     day again and the projector, the result card, the after card and the node of the stage map. -->
<defs>
%s
</defs>
%s</svg>
'''

if __name__ == '__main__':
    defs, body = stage22()
    with open(os.path.join(HERE, 'pictures.svg'), 'w', encoding='utf-8') as f:
        f.write(HEADER % (defs, body))
