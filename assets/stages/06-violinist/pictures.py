#!/usr/bin/env python3
"""Writes the card and map pictures of stage 6 as a drawing of their own.

Each picture is composed of the stage's own drawings (the hall, the singer,
the violinist and the protagonist), copied into the picture's file with their
ids renamed so that nothing clashes with the pieces they come from, and
framed for its card: 400 x 280 units for the clear, after and result cards,
104 x 104 for the node of the stage map. Run it again after an edit of those
drawings:

    python3 assets/stages/06-violinist/pictures.py
"""

import os
import re

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.dirname(os.path.dirname(HERE))
INK = 'stroke="#211d33" stroke-width="3" stroke-linejoin="round" stroke-linecap="round"'


def borrow(path, prefix, keep_hidden=()):
    """The defs and drawing of an SVG file, ready to sit inside another
    file's <defs>: every id is prefixed, pieces are plain groups, and hidden
    second poses are shown (a picture uses them one at a time)."""
    text = open(os.path.join(ASSETS, path), encoding='utf-8').read()
    text = re.sub(r'<!--.*?-->', '', text, flags=re.S)
    inner = text[text.index('>', text.index('<svg')) + 1:text.rindex('</svg>')]
    for name in sorted(set(re.findall(r'\bid="([^"]+)"', inner)), key=len, reverse=True):
        inner = inner.replace('id="%s"' % name, 'id="%s%s"' % (prefix, name))
        inner = inner.replace('url(#%s)' % name, 'url(#%s%s)' % (prefix, name))
        inner = inner.replace('href="#%s"' % name, 'href="#%s%s"' % (prefix, name))

    def piece(m):
        tag = m.group(0)
        name = re.search(r'id="([^"]+)"', tag).group(1)[len(prefix):]
        tag = re.sub(r' data-[a-z-]+="[^"]*"', '', tag.replace(' class="piece"', ''))
        return tag if name in keep_hidden else tag.replace(' display="none"', '')

    inner = re.sub(r'<g id="[^"]+" class="piece"[^>]*>', piece, inner)
    return inner.replace('<defs>', '').replace('</defs>', '')


def use(name, transform=''):
    t = ' transform="%s"' % transform if transform else ''
    return '<use href="#%s"%s/>' % (name, t)


def ink(*parts, transform=''):
    t = ' transform="%s"' % transform if transform else ''
    return '<g %s%s>%s</g>' % (INK, t, ''.join(parts))


H = 'ph_'  # hall.svg
P = 'pp_'  # players.svg
R = 'pr_'  # the protagonist


def hall(*names):
    return ink(*(use(H + 'vio_' + n) for n in names))


BACK = ['backdrop', 'wall', 'floor', 'curtains', 'clock', 'poster', 'dressform', 'stand']
NIGHT = ['backdrop_night', 'wall_night', 'floor_night', 'curtains_night', 'clock', 'poster', 'dressform', 'stand',
         'night_wash']


def singer(tape='x', arm_l='vio_singer_arm_l', mouth='vio_singer_mouth', eyes='vio_singer_eyes'):
    """The singer as its clips pose it; tape 'x' both strips, 'peeled' one hanging, '' none."""
    p = lambda n, t='': use(P + n, t)
    parts = [p('vio_singer_shadow'), p('vio_singer_dress'), p('vio_singer_arm_r'), p('vio_singer_boa'), p(arm_l),
             p('vio_singer_head'), p(eyes), p(mouth)]
    if tape == 'x':
        parts += [p('vio_tape_b'), p('vio_tape_a')]
    elif tape == 'peeled':
        parts += [p('vio_tape_b_hang'), p('vio_tape_a')]
    return ink(*parts)


def violinist(eyes='vio_violin_eyes', bow=''):
    p = lambda n, t='': use(P + n, t)
    return ink(p('vio_violin_shadow'), p('vio_violin_stool'), p('vio_violin_body'), p('vio_violin_head'), p(eyes),
               p('vio_violin_arm'), p('vio_violin_bow', bow))


def robo(x, y):
    r = lambda n: use(R + n)
    return ink(r('robo_1_shadow'), r('robo_1_legs'), r('robo_1_body'), r('robo_1_arm'), r('robo_1_scarf'),
               r('robo_1_head'), transform='translate(%g %g)' % (x, y))


def picture(name, width, height, cx, cy, scale, content, over=''):
    """A piece `name` of width x height units about its own centre, showing
    the hall around (cx, cy) at `scale`; `over` is drawn in picture units."""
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


def card(name, cx, cy, scale, content, over=''):
    return picture(name, 400, 280, cx, cy, scale, content, over)


def vignette(width, height, strength=0.45):
    return ('<rect x="%g" y="%g" width="%g" height="%g" fill="url(#pic_vignette)" opacity="%g"/>' %
            (-width / 2, -height / 2, width, height, strength))


DEFS = (
    '<radialGradient id="pic_vignette" r=".75"><stop offset=".55" stop-color="#211d33" stop-opacity="0"/>'
    '<stop offset="1" stop-color="#211d33" stop-opacity=".9"/></radialGradient>\n'
    '<radialGradient id="pic_hush"><stop stop-color="#ffe3a0" stop-opacity=".45"/>'
    '<stop offset="1" stop-color="#ffe3a0" stop-opacity="0"/></radialGradient>\n')

# The faint sound of the last string: three small arcs rising off it.
SOUND = ink(*('<path d="M%g %g q10 -8 0 -16" fill="none" stroke="#f3e9d2" stroke-width="2.5" opacity="%g"/>' % (
    546 + 9 * i, 520 - 10 * i, 0.9 - 0.2 * i) for i in range(3)))


def stage6():
    defs = DEFS + borrow('stages/06-violinist/hall.svg', H) + borrow('stages/06-violinist/players.svg', P) + \
        borrow('cast/robo_1.svg', R, keep_hidden=('robo_1_arm_up', 'robo_1_eyes_closed'))
    front = hall('footlights', 'chairs', 'glow')
    taped = hall(*BACK) + violinist() + singer('x') + front
    peeled = hall(*BACK) + violinist() + singer('peeled') + front
    out = []
    # The tape crossed over the big red lips.
    out.append(card('STAGE_VIOLINIST_1', 330, 344, 2.3, taped, vignette(400, 280)))
    # The rest of the roll on the singer's own wrist, the strip peeled above it.
    out.append(card('STAGE_VIOLINIST_2', 285, 462, 1.1, peeled, vignette(400, 280)))
    # The violin's one string left, its faint sound rising off it.
    out.append(card('STAGE_VIOLINIST_3', 524, 500, 1.6, peeled + SOUND, vignette(400, 280)))
    # The closing tableau: the singer listens, hand on heart, the violinist
    # plays its last stroke, the protagonist listens in the aisle.
    listen = hall(*BACK) + ink('<ellipse cx="430" cy="520" rx="200" ry="170" fill="url(#pic_hush)" stroke="none"/>') + \
        violinist() + SOUND + singer('peeled', eyes='vio_singer_eyes_closed') + front + robo(95, 800)
    out.append(card('RESULT_VIOLINIST', 330, 480, 0.55, listen, vignette(400, 280, 0.35)))
    # That night: the lights down, the tape off, the two of them alone.
    night = hall(*NIGHT) + ink(use(H + 'vio_moon')) + violinist('vio_violin_eyes_open', 'rotate(-80 592 552)') + \
        singer('', mouth='vio_singer_mouth_open') + hall('footlights_off', 'chairs')
    out.append(card('AFTER_VIOLINIST', 400, 430, 0.68, night, vignette(400, 280, 0.3)))
    # The map's emblem: the taped lips beside the violin's scroll.
    out.append(picture('SELECT_BMP_6', 104, 104, 420, 400, 0.3, taped, vignette(104, 104, 0.3)))
    return defs, ''.join(out)


HEADER = '''<svg xmlns="http://www.w3.org/2000/svg" viewBox="-200 -140 400 280" width="400" height="280">
<!-- Written by pictures.py from the stage's own drawings: the clear cards of the tape, the roll and the last
     string, the result card, the after card and the node of the stage map. -->
<defs>
%s
</defs>
%s</svg>
'''

if __name__ == '__main__':
    with open(os.path.join(HERE, 'pictures.svg'), 'w', encoding='utf-8') as f:
        f.write(HEADER % stage6())
