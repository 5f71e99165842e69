#!/usr/bin/env python3
"""Writes the card and map pictures of stage 20 as a drawing of its own.

Each picture is composed of the stage's own drawings (the attic nursery, the
little ones, the puppet, the protagonist and, for the night long ago, the
clown of the tent), copied in with their ids renamed so that nothing clashes
with the pieces they come from, and framed for its card: 400 x 280 units for
the clear, after and result cards, 104 x 104 for the map's node. Run it again
after an edit of those drawings:

    python3 assets/stages/20-pinocchio/pictures.py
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


A, P, R, C = 'pa_', 'pp_', 'pr_', 'pc_'


def room(past=False, kids='sleep', cup=False, candle=False, mark=False):
    names = ['boards', 'roof', 'window_past' if past else 'window', 'clock', 'door', 'shelf', 'floor']
    names += [] if past else ['tally']
    names += ['tally_first'] if mark else []
    names += ['beds_back']
    names += ['kids_' + kids] if kids != 'hidden' else ['blankets_up']
    names += ['blankets', 'table'] + (['cup'] if cup else []) + (['candle'] if candle else [])
    return ink(*(use(A + 'pinocchio_' + n) for n in names))


def front(glow=True):
    return ink(use(A + 'pinocchio_near'), *([use(A + 'pinocchio_glow')] if glow else []))


def puppet(x=300, y=790, extra=(), arm='arm'):
    parts = ['shadow', 'legs', 'arm_back', 'body', arm, 'head', 'nose', 'jaw', 'eyes'] + list(extra)
    return ink(*(use(P + 'pinocchio_p_' + p) for p in parts), transform='translate(%g %g)' % (x, y))


def past_puppet(x, y=790):
    parts = ['shadow', 'legs', 'arm_back', 'body', 'arm', 'head', 'nose_short', 'jaw', 'eyes']
    return ink(*(use(P + 'pinocchio_q_' + p) for p in parts), transform='translate(%g %g)' % (x, y))


def robo(x, y, arm='arm'):
    return ink(*(use(R + 'robo_1_' + p) for p in ['shadow', 'legs', 'body', arm, 'scarf', 'head']),
               transform='translate(%g %g)' % (x, y))


def clown(x, y, s=0.8):
    return ink(*(use(C + p) for p in ['pierrot_shadow', 'pierrot_clown_legs', 'pierrot_clown_arm_l',
                                      'pierrot_clown_body', 'pierrot_clown_arm_up', 'pierrot_clown_face',
                                      'pierrot_clown_eyes', 'pierrot_clown_hat']),
               transform='translate(%g %g) scale(%g)' % (x, y, s))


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


def card(name, cx, cy, scale, content, strength=0.4):
    return picture(name, 400, 280, cx, cy, scale, content, vignette(400, 280, strength))


def stage20():
    defs = ('<radialGradient id="pic_vignette" r=".75"><stop offset=".55" stop-color="#211d33" stop-opacity="0"/>'
            '<stop offset="1" stop-color="#211d33" stop-opacity=".9"/></radialGradient>\n' +
            borrow('stages/20-pinocchio/attic.svg', A) + borrow('stages/20-pinocchio/puppet.svg', P) +
            borrow('cast/robo_1.svg', R) + borrow('stages/14-pierrot/clown.svg', C))
    out = []
    # The tallies over the beds: five to a bundle, twenty bundles, the little ones asleep below.
    out.append(card('STAGE_PINOCCHIO_1', 484, 440, 1.3, room() + puppet()))
    # The three little ones sitting up in their beds, each with its own story.
    out.append(card('STAGE_PINOCCHIO_2', 484, 474, 1.0, room(kids='sit')))
    # The chair nobody sits in, and the cup set before it.
    out.append(card('STAGE_PINOCCHIO_3', 440, 622, 1.6, room(kids='sit', cup=True, candle=True), 0.35))
    # The candle lit in the round window, for the way home.
    out.append(card('STAGE_PINOCCHIO_3_2', 240, 270, 1.9, room(kids='sit', cup=True, candle=True), 0.35))
    # The closing tableau: the puppet and its nose, the quilts over three heads, the cup and the candle.
    out.append(card('RESULT_PINOCCHIO', 330, 580, 0.72,
                    room(kids='hidden', cup=True, candle=True) +
                    puppet(extra=['nose_bud', 'nose_bud2']) + robo(90, 790) + front(), 0.3))
    # Long ago: the puppet at the door, the little ones crying, the clown's hat on the stairs.
    out.append(card('AFTER_PINOCCHIO', 262, 600, 0.78,
                    room(past=True, kids='sad') + past_puppet(-190) + front(False), 0.3))
    # The map's emblem: the puppet's head and its long nose.
    out.append(picture('SELECT_BMP_20', 104, 104, 250, 530, 0.5, room() + puppet(), vignette(104, 104, 0.3)))
    return defs, ''.join(out)


HEADER = '''<svg xmlns="http://www.w3.org/2000/svg" viewBox="-200 -140 400 280" width="400" height="280">
<!-- Written by pictures.py from the stage's own drawings: the clear cards of the tallies, the three little
     ones, the chair and the candle, the result card, the after card and the node of the stage map. -->
<defs>
%s
</defs>
%s</svg>
'''

if __name__ == '__main__':
    with open(os.path.join(HERE, 'pictures.svg'), 'w', encoding='utf-8') as f:
        f.write(HEADER % stage20())
