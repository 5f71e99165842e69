#!/usr/bin/env python3
"""Writes the card and map pictures of stage 4 as a drawing of their own.

Each picture is composed of the stage's own drawings (the square, the
statue, the townsfolk and the protagonist), copied into the picture's file
with their ids renamed so that nothing clashes with the pieces they come
from, and framed for its card: 400 x 280 units for the clear, after and
result cards, 104 x 104 for the node of the stage map. Run it again after an
edit of those drawings (and after square.py):

    python3 assets/stages/04-gargoyle/pictures.py
"""

import os
import re

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.dirname(os.path.dirname(HERE))
INK = 'stroke="#211d33" stroke-width="3" stroke-linejoin="round" stroke-linecap="round"'


def borrow(path, prefix, show=(), hide=()):
    """The defs and drawing of an SVG file, ready to sit inside another
    file's <defs>: every id is prefixed and pieces become plain groups. A
    piece stays as the drawing has it (hidden second poses stay hidden)
    unless it is named in `show` or `hide`."""
    text = open(os.path.join(ASSETS, path), encoding='utf-8').read()
    text = re.sub(r'<!--.*?-->', '', text, flags=re.S)
    inner = text[text.index('>', text.index('<svg')) + 1:text.rindex('</svg>')]
    ids = set(re.findall(r'\bid="([^"]+)"', inner))
    for name in sorted(ids, key=len, reverse=True):
        new = prefix + name
        inner = inner.replace('id="%s"' % name, 'id="%s"' % new)
        inner = inner.replace('url(#%s)' % name, 'url(#%s)' % new)
        inner = inner.replace('href="#%s"' % name, 'href="#%s"' % new)

    def piece(m):
        tag = m.group(0)
        name = re.search(r'id="([^"]+)"', tag).group(1)[len(prefix):]
        tag = tag.replace(' class="piece"', '')
        if name in show:
            tag = tag.replace(' display="none"', '')
        if name in hide and 'display=' not in tag:
            tag = tag[:-1] + ' display="none">'
        return tag

    inner = re.sub(r'<g id="[^"]+" class="piece"[^>]*>', piece, inner)
    return inner.replace('<defs>', '').replace('</defs>', '')


def use(name, transform='', opacity=None):
    t = ' transform="%s"' % transform if transform else ''
    o = ' opacity="%g"' % opacity if opacity is not None else ''
    return '<use href="#%s"%s%s/>' % (name, t, o)


def ink(*parts, transform=''):
    t = ' transform="%s"' % transform if transform else ''
    return '<g %s%s>%s</g>' % (INK, t, ''.join(parts))


Q = 'qs_'   # the square
S = 'qa_'   # the statue, awake
T = 'qt_'   # the statue with its eyes shut
P = 'qp_'   # the crowd
W = 'qw_'   # the passer-by
R = 'qr_'   # the protagonist

BACK = ['sky', 'far', 'cloud', 'shops', 'paving', 'worn', 'postbox', 'lamp', 'drain', 'plinth']
WET = ['sky', 'far', 'cloud', 'overcast', 'shops', 'paving', 'worn', 'wet', 'postbox', 'lamp', 'drain',
       'plinth', 'runnels']
PAST = ['sky', 'storm', 'shops', 'lit', 'paving', 'worn', 'postbox', 'lamp', 'drain', 'plinth']


def square(names):
    return ''.join(use(Q + 'gargoyle_' + n) for n in names)


def statue(prefix=S):
    return ''.join(use(prefix + 'gargoyle_' + n) for n in ['wing_l', 'wing_r', 'body', 'head'])


def robo(x, y, scale=0.85, mirror=False):
    """The protagonist standing with its feet at (x, y), as the parts place it."""
    r = lambda n: use(R + n)
    sx = -scale if mirror else scale
    return ink(r('robo_1_shadow'), r('robo_1_legs'), r('robo_1_body'), r('robo_1_arm'), r('robo_1_scarf'),
               r('robo_1_head'), transform='translate(%g %g) scale(%g %g)' % (x, y, sx, scale))


def glow(x, y):
    return use(Q + 'gargoyle_glow', 'translate(%g %g)' % (x, y))


def picture(name, width, height, cx, cy, scale, content, over=''):
    """A piece `name` of width x height units about its own centre, showing
    the square around (cx, cy) at `scale`; `over` is drawn in picture units."""
    clip = 'clip_' + name
    return (
        '<clipPath id="{clip}"><rect x="{x}" y="{y}" width="{w}" height="{h}"/></clipPath>\n'
        '<g id="{name}" class="piece">\n'
        '  <g clip-path="url(#{clip})">\n'
        '    <rect x="{x}" y="{y}" width="{w}" height="{h}" fill="#211d33"/>\n'
        '    <g transform="scale({s}) translate({tx} {ty})">{content}</g>\n'
        '    {over}\n'
        '  </g>\n'
        '</g>\n').format(clip=clip, name=name, x=-width / 2, y=-height / 2, w=width, h=height, s=scale,
                         tx=-cx, ty=-cy, content=content, over=over)


def card(name, cx, cy, scale, content, strength=0.45):
    return picture(name, 400, 280, cx, cy, scale, content, vignette(400, 280, strength))


def vignette(width, height, strength=0.45):
    return ('<rect x="%g" y="%g" width="%g" height="%g" fill="url(#pic_vignette)" opacity="%g"/>' %
            (-width / 2, -height / 2, width, height, strength))


DEFS = ('<radialGradient id="pic_vignette" r=".75"><stop offset=".55" stop-color="#211d33" stop-opacity="0"/>'
        '<stop offset="1" stop-color="#211d33" stop-opacity=".9"/></radialGradient>\n')

ALTERNATES = ['gargoyle_eyes_closed', 'gargoyle_eyes_shut', 'gargoyle_eyes_glad', 'gargoyle_mouth_open']


def pieces():
    shown_rain = ('gargoyle_wet', 'gargoyle_overcast', 'gargoyle_rain', 'gargoyle_rain_b', 'gargoyle_stream',
                  'gargoyle_runnels', 'gargoyle_storm', 'gargoyle_lit')
    defs = DEFS + borrow('stages/04-gargoyle/square.svg', Q, show=shown_rain) + \
        borrow('stages/04-gargoyle/statue.svg', S) + \
        borrow('stages/04-gargoyle/statue.svg', T, show=('gargoyle_eyes_shut',), hide=('gargoyle_eyes',)) + \
        borrow('stages/04-gargoyle/people.svg', P) + \
        borrow('stages/04-gargoyle/passer.svg', W) + \
        borrow('cast/robo_1.svg', R)
    dusk = ink(square(BACK)) + statue()
    rain = use(Q + 'gargoyle_rain')
    wet = ink(square(WET)) + statue() + use(Q + 'gargoyle_stream')
    out = []
    # The rain cloud coming over the marsh, the veil of rain under it.
    out.append(card('STAGE_GARGOYLE_1', 506, 252, 1.5, dusk))
    # The stones under the left wing, worn round where the moss never grew.
    out.append(card('STAGE_GARGOYLE_2', 320, 584, 0.7, dusk))
    # In the rain: the wings' grooves, the mouth pouring, the stream in the drain.
    out.append(card('STAGE_GARGOYLE_3', 320, 470, 0.56, wet + rain))
    # The closing tableau: the protagonist dry under the wing in the rain.
    out.append(card('RESULT_GARGOYLE', 250, 560, 0.62, wet + glow(150, 790) + robo(150, 790) + rain, 0.35))
    # Long ago: the storm coming, the crowd under the wings, the statue's eyes shut.
    past = ink(square(PAST)) + statue(T) + ink(use(P + 'gargoyle_crowd_l'), use(P + 'gargoyle_crowd_r'))
    out.append(card('AFTER_GARGOYLE', 320, 488, 0.5, past + rain, 0.35))
    # The map's emblem: the statue with its wings spread.
    out.append(picture('SELECT_BMP_4', 104, 104, 320, 400, 0.16, dusk, vignette(104, 104, 0.3)))
    return defs, ''.join(out)


HEADER = '''<svg xmlns="http://www.w3.org/2000/svg" viewBox="-200 -140 400 280" width="400" height="280">
<!-- Written by pictures.py from the stage's own drawings: the clear cards of the rain cloud, the worn
     stones and the mouth's spout, the result card, the after card and the node of the stage map. -->
<defs>
%s
</defs>
%s</svg>
'''

if __name__ == '__main__':
    defs, body = pieces()
    with open(os.path.join(HERE, 'pictures.svg'), 'w', encoding='utf-8') as f:
        f.write(HEADER % (defs, body))
