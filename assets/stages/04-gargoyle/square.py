#!/usr/bin/env python3
"""Writes square.svg, the square of stage 4 and its statue, as pieces.

The paving, the moss in its joints, the worn stones and the rain are laid
out by rule here, so that the stones keep their perspective and the rain its
slant; everything else is drawn by hand below. Run it again after an edit:

    python3 assets/stages/04-gargoyle/square.py
"""

import math
import os
import random

HERE = os.path.dirname(os.path.abspath(__file__))
INK = '#211d33'
rnd = random.Random(4)

# Where the wings shelter the paving: (x0, x1) at the foot of the plinth.
SHELTER_L = (78, 262)
SHELTER_R = (378, 562)
SHELTER_Y = (628, 792)


def sheltered(x, y):
    if not SHELTER_Y[0] <= y <= SHELTER_Y[1]:
        return False
    return SHELTER_L[0] <= x <= SHELTER_L[1] or SHELTER_R[0] <= x <= SHELTER_R[1]


def piece(name, body, hidden=False, hand=True, extra=''):
    h = ' filter="url(#hand)"' if hand else ''
    d = ' display="none"' if hidden else ''
    return '<g id="%s" class="piece"%s%s%s>\n%s\n</g>\n' % (name, h, d, extra, body)


def paving_rows():
    """Rows of stones from the foot of the houses (y 600) to the bleed."""
    rows = []
    y, h = 600.0, 14.0
    while y < 1200:
        rows.append((y, h))
        y += h
        h *= 1.16
    return rows


SHADES = ['#9c9386', '#a49b8d', '#978e82', '#a8a092']


def stone(out, moss, x, y, sw, h, shade, r):
    """One plain stone of the paving, with moss in its joint three times in four."""
    out.append('<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" rx="%.1f" fill="%s" stroke-width="%.1f"/>'
               % (x + 1, y + 0.5, sw - 2, h - 1, min(h, sw) * 0.12, shade, 1.4 + h / 30))
    out.append('<path d="M%.1f %.1f h%.1f" stroke="#b9b1a2" stroke-width="%.1f" fill="none"/>'
               % (x + 4, y + 2.5 + h * 0.08, sw * 0.5, 0.8 + h / 40))
    if r.random() < 0.75:
        # moss where nobody treads
        mx = x + r.uniform(2, sw - 2)
        moss.append('<path d="M%.1f %.1f q%.1f -%.1f %.1f 0 q%.1f -%.1f %.1f 0" fill="#6f8a4e" stroke="#3f5a3a" stroke-width="1.2"/>'
                    % (mx, y + h, h * .25, h * .35, h * .5, h * .2, h * .25, h * .4))


def paving():
    out = ['<path d="M-100 596H740V1270H-100z" fill="#8f877c" stroke="none"/>']
    moss = []
    worn = []
    ends = []
    for i, (y, h) in enumerate(paving_rows()):
        w = h * 2.3
        x = -rnd.uniform(0, w) - 10
        ends.append((y, h, w, x))
        while x < 650:
            sw = w * rnd.uniform(0.8, 1.2)
            cx, cy = x + sw / 2, y + h / 2
            shade = rnd.choice(SHADES)
            if sheltered(cx, cy):
                # worn round and hollow by many feet
                worn.append('<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" rx="%.1f" fill="#c4baa8" stroke-width="2"/>'
                            '<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f" fill="#b2a895" stroke="none"/>'
                            '<path d="M%.1f %.1f q%.1f -%.1f %.1f 0" fill="none" stroke="#e6dece" stroke-width="1.6"/>'
                            % (x + 1.5, y + 1, sw - 3, h - 2, min(h, sw) * 0.42, cx, cy + h * 0.08, sw * 0.3, h * 0.22,
                               cx - sw * 0.3, cy - h * 0.15, sw * 0.3, h * 0.12, sw * 0.6))
            else:
                stone(out, moss, x, y, sw, h, shade, rnd)
            x += sw
        ends[-1] += (x,)
    # The bleed beside and below the design area: the same rows carried on outwards from where each began
    # and ended, and further rows below, laid from a second stream so that the stones above keep their places.
    more = random.Random(40)
    for y, h, w, first, last in ends:
        x = first
        while x > -110:
            sw = w * more.uniform(0.8, 1.2)
            x -= sw
            stone(out, moss, x, y, sw, h, more.choice(SHADES), more)
        x = last
        while x < 750:
            sw = w * more.uniform(0.8, 1.2)
            stone(out, moss, x, y, sw, h, more.choice(SHADES), more)
            x += sw
    y, h = ends[-1][0] + ends[-1][1], ends[-1][1] * 1.16
    while y < 1270:
        w = h * 2.3
        x = -more.uniform(0, w) - 100
        while x < 750:
            sw = w * more.uniform(0.8, 1.2)
            stone(out, moss, x, y, sw, h, more.choice(SHADES), more)
            x += sw
        y += h
        h *= 1.16
    # where people stood and waited, pairs of shallow dips polished by their feet
    for fx, fy, k in [(112, 668, .8), (176, 700, 1), (226, 660, .7), (140, 748, 1.1), (214, 752, .9),
                      (414, 664, .8), (470, 706, 1), (528, 668, .7), (430, 752, 1.1), (506, 756, .9)]:
        k *= 1.5
        for dx in (-8 * k, 8 * k):
            worn.append('<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f" fill="#d3cab8" stroke="none"/>'
                        '<path d="M%.1f %.1f q%.1f -%.1f %.1f 0" fill="none" stroke="#7d735f" stroke-width="1.8"/>'
                        % (fx + dx, fy, 5.5 * k, 4 * k, fx + dx - 5 * k, fy - 0.5 * k, 5 * k, 4.6 * k, 10 * k))
    return ''.join(out), ''.join(moss), ''.join(worn)


def rain(count, seed, alpha):
    r = random.Random(seed)
    out = []
    for _ in range(count):
        x = r.uniform(-60, 700)
        y = r.uniform(-75, 1195)
        length = r.uniform(26, 54)
        out.append('<path d="M%.1f %.1f l%.1f %.1f"/>' % (x, y, -length * 0.22, length))
    # The same rain over the bleed, from a stream of its own so that the drops above keep their places.
    r = random.Random(seed + 100)
    for x0, x1, y0, y1, n in ((-100, 740, -150, -75, 10), (-100, 740, 1195, 1270, 10),
                              (-100, -60, -75, 1195, 8), (700, 740, -75, 1195, 8)):
        for _ in range(n):
            x, y, length = r.uniform(x0, x1), r.uniform(y0, y1), r.uniform(26, 54)
            out.append('<path d="M%.1f %.1f l%.1f %.1f"/>' % (x, y, -length * 0.22, length))
    return ('<g stroke="#cfe2ee" stroke-width="2.2" opacity="%.2f" fill="none" mask="url(#underwing)">%s</g>'
            % (alpha, ''.join(out)))


def write():
    pave, moss, worn = paving()
    parts = []
    parts.append(piece('gargoyle_sky', SKY, hand=False))
    parts.append(piece('gargoyle_far', FAR))
    parts.append(piece('gargoyle_cloud', CLOUD))
    parts.append(piece('gargoyle_shops', SHOPS))
    parts.append(piece('gargoyle_paving', pave + '<g>%s</g>' % moss))
    parts.append(piece('gargoyle_worn', worn))
    parts.append(piece('gargoyle_postbox', POSTBOX))
    parts.append(piece('gargoyle_lamp', LAMP))
    parts.append(piece('gargoyle_drain', DRAIN))
    parts.append(piece('gargoyle_plinth', PLINTH))
    parts.append(piece('gargoyle_near', NEAR))
    parts.append(piece('gargoyle_glow', GLOW, hand=False))
    # the rain and what it does to the square
    parts.append(piece('gargoyle_wet', WET, hidden=True, hand=False))
    parts.append(piece('gargoyle_overcast', OVERCAST, hidden=True, hand=False))
    parts.append(piece('gargoyle_rain', rain(150, 1, 0.55), hidden=True, hand=False))
    parts.append(piece('gargoyle_rain_b', rain(150, 2, 0.55), hidden=True, hand=False))
    parts.append(piece('gargoyle_stream', STREAM, hidden=True))
    parts.append(piece('gargoyle_runnels', RUNNELS, hidden=True))
    # long ago
    parts.append(piece('gargoyle_storm', STORM, hidden=True))
    parts.append(piece('gargoyle_rainbow', RAINBOW, hidden=True, hand=False))
    parts.append(piece('gargoyle_lit', LIT, hidden=True, hand=False))
    svg = HEADER + ''.join(parts) + '</g>\n</svg>\n'
    with open(os.path.join(HERE, 'square.svg'), 'w', encoding='utf-8') as f:
        f.write(svg)


HEADER = '''<svg xmlns="http://www.w3.org/2000/svg" viewBox="-100 -150 840 1420" width="840" height="1420">
<!-- Written by square.py. Stage 4's square at dusk: the sky and the rain cloud over the marsh, the
     town beyond, the shuttered shops, the paving with moss in its joints and the worn stones under
     the statue's wings, the post box, the lamp, the drain and the plinth; hidden groups are the rain,
     the wet paving, the water from the statue's mouth, and the square long ago. -->
<defs>
  <filter id="hand" x="-20%" y="-20%" width="140%" height="140%"><feTurbulence baseFrequency=".03" numOctaves="2" seed="4"/><feDisplacementMap in="SourceGraphic" scale="3.5" xChannelSelector="R" yChannelSelector="G"/></filter>
  <linearGradient id="dusk" gradientUnits="userSpaceOnUse" x1="0" y1="-80" x2="0" y2="620"><stop offset="0" stop-color="#2e3157"/><stop offset=".45" stop-color="#5a4f78"/><stop offset=".78" stop-color="#c98a7a"/><stop offset="1" stop-color="#efbf86"/></linearGradient>
  <linearGradient id="stormsky" gradientUnits="userSpaceOnUse" x1="0" y1="-80" x2="0" y2="480"><stop offset="0" stop-color="#262a40"/><stop offset="1" stop-color="#5b6278"/></linearGradient>
  <linearGradient id="wetfade" gradientUnits="userSpaceOnUse" x1="0" y1="596" x2="0" y2="1200"><stop offset="0" stop-color="#1c2540" stop-opacity=".55"/><stop offset="1" stop-color="#1c2540" stop-opacity=".62"/></linearGradient>
  <radialGradient id="lamp"><stop offset="0" stop-color="#ffd98a" stop-opacity=".5"/><stop offset="1" stop-color="#ffc66b" stop-opacity="0"/></radialGradient>
  <radialGradient id="window"><stop offset="0" stop-color="#ffe4a0"/><stop offset="1" stop-color="#f0b062"/></radialGradient>
  <mask id="underwing"><rect x="-100" y="-150" width="840" height="1420" fill="#fff"/>
    <path d="M56 470Q150 480 292 478L296 800H70z" fill="#000"/><path d="M584 470Q490 480 348 478L344 800H570z" fill="#000"/></mask>
  <mask id="drymask"><rect x="-100" y="590" width="840" height="680" fill="#fff"/>
    <path d="M70 640Q80 626 150 624L262 626Q272 700 268 796L84 796Q66 720 70 640z" fill="#000"/>
    <path d="M378 626L490 624Q560 626 570 640Q574 720 556 796L372 796Q368 700 378 626z" fill="#000"/></mask>
</defs>
<g stroke="#211d33" stroke-width="3" stroke-linejoin="round" stroke-linecap="round">
'''

SKY = '''<rect x="-100" y="-150" width="840" height="770" fill="url(#dusk)" stroke="none"/>
<g fill="#f6ecd0" stroke="none"><circle cx="40" cy="-118" r="1.8"/><circle cx="178" cy="-92" r="1.4"/><circle cx="262" cy="-136" r="2"/><circle cx="352" cy="-104" r="1.3"/><circle cx="470" cy="-128" r="1.6"/><circle cx="596" cy="-96" r="1.4"/><circle cx="-62" cy="-40" r="1.6"/><circle cx="-48" cy="96" r="1.3"/><circle cx="700" cy="-20" r="1.5"/><circle cx="712" cy="120" r="1.2"/></g>
<g fill="#f6ecd0" stroke="none"><circle cx="70" cy="40" r="2.2"/><circle cx="150" cy="-20" r="1.6"/><circle cx="230" cy="70" r="1.8"/><circle cx="40" cy="160" r="1.4"/><circle cx="300" cy="10" r="1.5"/><circle cx="190" cy="150" r="1.3"/></g>
<path d="M118 190a26 26 0 1 0 22 -40a20 20 0 1 1 -22 40z" fill="#f3e2b0" stroke-width="2.5"/>
<g fill="none" stroke="#211d33" stroke-width="2"><path d="M236 250q5 -5 10 0q5 -5 10 0"/><path d="M262 232q4 -4 8 0q4 -4 8 0"/><path d="M214 272q4 -4 8 0q4 -4 8 0"/></g>'''

FAR = '''<path d="M-100 470L-100 394L-74 394L-74 374L-38 374L-38 400L20 400L20 372L48 350L76 372L76 400L150 400L150 360L178 340L206 360L206 410L260 410L260 388L300 388L300 420L350 420L350 380L372 366L394 380L394 420L450 420L450 396L500 396L500 430L560 430L560 404L600 404L600 440L676 440L676 416L708 416L708 430L740 430L740 480L650 480L-10 470Z" fill="#4b4368"/>
<path d="M92 400V190L116 150L140 190V400z" fill="#574c72"/><path d="M116 150L92 190H140z" fill="#6d5f86"/>
<circle cx="116" cy="232" r="17" fill="#e8dcc0" stroke-width="2.5"/><path d="M116 232V220M116 232l8 4" stroke-width="2.2" fill="none"/>
<path d="M116 150V126M116 128l14 6-14 6" fill="#a8463f" stroke-width="2"/>
<g fill="#7c6d93" stroke="none"><rect x="104" y="270" width="10" height="16"/><rect x="120" y="300" width="10" height="16"/><rect x="34" y="380" width="8" height="10"/><rect x="168" y="372" width="8" height="12"/><rect x="366" y="392" width="7" height="10"/><rect x="470" y="408" width="8" height="10"/></g>
<path d="M-100 470H740V540H-100z" fill="#6c6f93" stroke="none"/>
<path d="M-100 470H740" fill="none"/>
<g fill="#7c6d93" stroke="none"><rect x="-62" y="384" width="8" height="10"/><rect x="688" y="424" width="8" height="10"/></g>
<g fill="none" stroke="#a9a6c4" stroke-width="2"><path d="M30 492h40M120 508h60M260 496h50M420 512h70M540 494h50"/></g>
<g fill="none" stroke-width="2.5"><path d="M10 470v-30M18 470v-22M26 470v-34M596 470v-28M606 470v-36M616 470v-24"/></g>'''

CLOUD = '''<g stroke="none" fill="#6b7290" opacity=".7"><path d="M430 300L400 470H610L640 300z"/></g>
<g stroke="#8b90ad" stroke-width="2" fill="none" opacity=".8"><path d="M440 310l-22 150M470 310l-22 150M500 310l-22 150M530 310l-22 150M560 310l-22 150M590 310l-22 150M620 310l-22 150"/></g>
<path d="M404 288Q380 282 384 258Q388 234 416 236Q414 204 446 196Q470 190 486 206Q500 174 538 176Q572 178 584 204Q616 196 634 218Q660 232 650 262Q664 290 634 300L420 302Q400 300 404 288z" fill="#5c6483"/>
<path d="M404 288Q400 300 420 302L634 300Q660 290 652 268Q600 290 520 284Q450 282 404 288z" fill="#474e6c" stroke="none"/>
<path d="M420 240Q424 214 450 208M492 206Q506 186 536 186M588 210Q614 206 630 222" fill="none" stroke="#9ba1bd" stroke-width="3"/>'''

SHOPS = '''<path d="M-100 600V336L-58 312L-16 330V600z" fill="#7b5244"/><path d="M-100 336L-58 312L-16 330" fill="none" stroke-width="4"/>
<g fill="#3d3a55"><rect x="-80" y="360" width="30" height="44" rx="3"/><rect x="-80" y="450" width="30" height="44" rx="3"/></g>
<g stroke-width="2" fill="none"><path d="M-65 360v44M-65 450v44"/></g>
<path d="M654 612V344L698 324L740 340V612z" fill="#6a5f7c"/><path d="M654 344L698 324L740 340" fill="none" stroke-width="4"/>
<g fill="#37344f"><rect x="676" y="366" width="32" height="46" rx="3"/><rect x="676" y="456" width="32" height="46" rx="3"/></g>
<g stroke-width="2" fill="none"><path d="M692 366v46M692 456v46"/></g>
<path d="M-20 600V300L40 252L150 300V610z" fill="#8a5a4a"/><path d="M110 282L150 300V610H110z" fill="#6f4538" stroke="none"/>
<path d="M-20 300L40 252L150 300" fill="none" stroke-width="4"/><path d="M-24 304L40 246L156 300" fill="none" stroke="#4a2f2a" stroke-width="3"/>
<g fill="#3d3a55"><rect x="10" y="340" width="34" height="48" rx="3"/><rect x="80" y="340" width="34" height="48" rx="3"/><rect x="10" y="430" width="34" height="48" rx="3"/><rect x="80" y="430" width="34" height="48" rx="3"/></g>
<g stroke-width="2" fill="none"><path d="M27 340v48M97 340v48M27 430v48M97 430v48"/></g>
<g fill="#9c7a52" stroke-width="2"><path d="M4 386h46v6H4zM74 386h46v6H74zM4 476h46v6H4zM74 476h46v6H74z"/></g>
<path d="M30 520h70v90H30z" fill="#5c3b33"/><path d="M30 520h70" stroke-width="3"/><circle cx="90" cy="566" r="3" fill="#d9a951" stroke-width="1.5"/>
<path d="M22 508h88l-8 -14H30z" fill="#a8463f" stroke-width="2.5"/>
<path d="M520 612V322L590 290L660 322V612z" fill="#4f7470"/><path d="M520 322L590 290L660 322" fill="none" stroke-width="4"/>
<path d="M520 330h20v282h-20z" fill="#3d5c5a" stroke="none"/>
<g fill="#37344f"><rect x="548" y="350" width="36" height="50" rx="3"/><rect x="548" y="440" width="36" height="50" rx="3"/></g>
<g stroke-width="2" fill="none"><path d="M566 350v50M566 440v50M548 375h36M548 465h36"/></g>
<path d="M530 520l120 0 -10 34H540z" fill="#d9c9a0"/><path d="M530 520h120" stroke-width="3"/><g stroke="#a8463f" stroke-width="7" fill="none"><path d="M552 522l-4 30M580 522l-2 30M608 522v30M636 522l2 30"/></g>
<path d="M548 556h80v56h-80z" fill="#2f2c44"/><path d="M548 574h80M548 592h80" stroke="#4a4766" stroke-width="2"/>
<path d="M-100 596H740" stroke-width="4"/>'''

POSTBOX = '''<ellipse cx="52" cy="712" rx="34" ry="7" fill="#211d33" stroke="none" opacity=".4"/>
<path d="M26 710V604Q26 578 52 578Q78 578 78 604V710z" fill="#a8463f"/><path d="M62 582Q78 590 78 604V710H64z" fill="#83332f" stroke="none"/>
<path d="M22 604h60v10H22z" fill="#83332f"/><path d="M36 630h32v6H36z" fill="#211d33" stroke-width="2"/>
<path d="M38 654h28v18H38z" fill="#f3e9d2" stroke-width="2"/><path d="M42 660h20M42 666h14" stroke-width="1.5"/>
<path d="M34 590q8-6 18-6" stroke="#d9827a" stroke-width="3" fill="none"/><path d="M20 710h64v8H20z" fill="#5a3a36"/>'''

LAMP = '''<ellipse cx="604" cy="784" rx="26" ry="6" fill="#211d33" stroke="none" opacity=".4"/>
<path d="M598 782V420h12v362z" fill="#3f4a5a"/><path d="M590 782h28v-14h-28z" fill="#2f3846"/>
<path d="M586 420h36l-6 -40h-24z" fill="#e6dcc0"/><path d="M580 380h48l-24 -22z" fill="#3f4a5a"/><path d="M592 420h24v6h-24z" fill="#2f3846"/>
<path d="M598 392v22" stroke="#b9ad90" stroke-width="2"/>'''

DRAIN = '''<ellipse cx="320" cy="772" rx="46" ry="12" fill="#4a4650"/><g stroke-width="2.5" fill="none"><path d="M292 766v12M306 763v18M320 762v20M334 763v18M348 766v12"/></g>'''

PLINTH = '''<ellipse cx="320" cy="726" rx="92" ry="14" fill="#211d33" stroke="none" opacity=".45"/>
<path d="M246 724V536h148v188z" fill="#9d978c"/><path d="M358 538h36v186h-36z" fill="#7d776e" stroke="none"/>
<path d="M234 724h172v-18H234z" fill="#8a8479"/><path d="M236 548h168v-20H236z" fill="#aaa397"/>
<path d="M246 600h148M246 660h148M300 548v52M350 600v60M290 660v46" stroke-width="2" fill="none"/>
<path d="M286 614h68v30h-68z" fill="#b98a4a" stroke-width="2.5"/><path d="M296 624h48M296 634h30" stroke="#6a4a2a" stroke-width="2"/>
<g fill="#6f8a4e" stroke="#3f5a3a" stroke-width="1.2"><path d="M250 720q8-10 16 0zM372 720q6-8 14 0zM392 640q6-4 4 10z"/></g>'''

NEAR = '''<path d="M-10 1195V930Q40 900 70 940L80 1195z" fill="#3b3448" stroke="none" opacity=".0"/>
<path d="M30 1270V900h34v370z" fill="#6b4a36"/><path d="M50 900h14v370H50z" fill="#4e3628" stroke="none"/><ellipse cx="47" cy="900" rx="17" ry="6" fill="#8a6246"/>
<path d="M64 950q60 30 120 10" fill="none" stroke-width="7"/><path d="M64 950q60 30 120 10" fill="none" stroke="#c2a06a" stroke-width="3"/>
<g fill="none" stroke-width="4"><path d="M590 1270V1195q-10-140 10-230M606 1270V1195q4-120 26-200M620 1270V1195q0-100 30-160M576 1270V1195q-24-90-40-150M560 1270q-6-40-24-60M640 1270q4-36 30-52"/></g>
<g fill="none" stroke="#6f8a4e" stroke-width="2"><path d="M592 1270V1190q-8-120 8-200M607 1270V1190q4-110 22-180"/></g>
<path d="M596 960q-10-40 8-60 12 26-8 60z" fill="#8a6246" stroke-width="2.5"/><path d="M632 990q-6-40 14-56 8 28-14 56z" fill="#8a6246" stroke-width="2.5"/>'''

GLOW = '''<ellipse cx="0" cy="-160" rx="170" ry="190" fill="url(#lamp)" stroke="none"/>'''

WET = '''<rect x="-100" y="596" width="840" height="674" fill="url(#wetfade)" stroke="none" mask="url(#drymask)"/>
<g fill="#8fa6c4" stroke="none" opacity=".55" mask="url(#drymask)"><ellipse cx="150" cy="860" rx="70" ry="12"/><ellipse cx="480" cy="900" rx="90" ry="14"/><ellipse cx="40" cy="760" rx="34" ry="7"/><ellipse cx="610" cy="820" rx="30" ry="7"/></g>
<g fill="none" stroke="#c8dcef" stroke-width="2" opacity=".8" mask="url(#drymask)"><path d="M110 860h50M440 902h60M30 760h24M20 690l30 -2M590 700l30 2M300 830h40M200 990h70M420 1040h50"/></g>
'''

STREAM = '''<path d="M312 318Q292 360 300 440Q310 560 318 764" fill="none" stroke="#211d33" stroke-width="15"/>
<path d="M312 318Q292 360 300 440Q310 560 318 764" fill="none" stroke="#9fd0ea" stroke-width="10"/>
<path d="M309 330Q296 370 303 440Q311 560 316 760" fill="none" stroke="#eefaff" stroke-width="2.5"/>
<g fill="#bfe6f5" stroke-width="2"><path d="M300 756q-20-14-30-2 12 4 30 2z"/><path d="M338 756q20-14 30-2-12 4-30 2z"/><path d="M296 748q-8-18-18-14 6 8 18 14z"/><path d="M342 748q8-18 18-14-6 8-18 14z"/></g>
<ellipse cx="320" cy="770" rx="34" ry="8" fill="#bfe6f5" stroke-width="2"/>'''

OVERCAST = '''<rect x="-100" y="-150" width="840" height="750" fill="#2a2f48" opacity=".5" stroke="none"/>'''

RUNNELS = '''<g fill="none" stroke="#211d33" stroke-width="8"><path d="M40 324Q120 348 290 380"/><path d="M600 324Q520 348 350 380"/></g>
<g fill="none" stroke="#9fd0ea" stroke-width="4.5"><path d="M40 324Q120 348 290 380"/><path d="M600 324Q520 348 350 380"/></g>
<g fill="none" stroke="#9fd0ea" stroke-width="4" opacity="0"><path d="M70 352Q160 378 268 402"/><path d="M572 352Q480 378 372 402"/></g>
<g fill="#e8fbff" stroke="none"><circle cx="100" cy="341" r="2.5"/><circle cx="190" cy="358" r="2.5"/><circle cx="540" cy="341" r="2.5"/><circle cx="450" cy="358" r="2.5"/></g>'''

STORM = '''<path d="M-100 -150H740V480H-100z" fill="url(#stormsky)" stroke="none"/>
<path d="M-100 232Q-56 186 -10 210Q20 150 80 170Q100 110 170 120Q210 70 290 100Q340 60 410 96Q470 70 520 110Q600 90 650 140Q700 126 740 156V300H-100z" fill="#3a405a"/>
<path d="M-100 312Q-52 278 -10 300Q60 250 140 280Q220 240 300 276Q380 246 460 282Q540 252 650 290Q700 276 740 298V380H-100z" fill="#4a5170"/>
<path d="M40 168Q80 150 110 160M230 104Q270 86 300 100M440 96Q480 86 510 100" fill="none" stroke="#6d7494" stroke-width="3"/>
<path d="M-100 380H740V600H-100z" fill="#4d5470" stroke="none"/><path d="M-100 470H740V600H-100z" fill="#3d4460" stroke="none"/><path d="M-100 470H740" fill="none"/>
<path d="M-100 400L-100 354L-74 354L-74 334L-38 334L-38 360L20 360L20 340L48 320L76 340L76 360L150 360L150 330L178 312L206 330L206 370L260 370L260 352L300 352L300 380L350 380L350 346L372 334L394 346L394 380L450 380L450 360L500 360L500 390L560 390L560 366L600 366L600 396L676 396L676 376L708 376L708 390L740 390L740 480H-100z" fill="#3a3550" stroke="none"/>'''

RAINBOW = '''<g fill="none" stroke-width="9" opacity=".55"><path d="M-40 470A360 300 0 0 1 680 470" stroke="#e89a86"/><path d="M-31 470A351 291 0 0 1 671 470" stroke="#efcf86"/><path d="M-22 470A342 282 0 0 1 662 470" stroke="#a9d39a"/><path d="M-13 470A333 273 0 0 1 653 470" stroke="#8ec3d8"/><path d="M-4 470A324 264 0 0 1 644 470" stroke="#a89ccc"/></g>'''

LIT = '''<g fill="url(#window)" stroke="#211d33" stroke-width="2.5"><rect x="10" y="340" width="34" height="48" rx="3"/><rect x="80" y="340" width="34" height="48" rx="3"/><rect x="10" y="430" width="34" height="48" rx="3"/><rect x="80" y="430" width="34" height="48" rx="3"/><rect x="548" y="350" width="36" height="50" rx="3"/><rect x="548" y="440" width="36" height="50" rx="3"/><path d="M586 420h36l-6 -40h-24z"/><rect x="-80" y="360" width="30" height="44" rx="3"/><rect x="-80" y="450" width="30" height="44" rx="3"/><rect x="676" y="366" width="32" height="46" rx="3"/><rect x="676" y="456" width="32" height="46" rx="3"/></g>
<g stroke="#211d33" stroke-width="2" fill="none"><path d="M27 340v48M97 340v48M27 430v48M97 430v48M566 350v50M566 440v50M548 375h36M548 465h36"/></g>
<ellipse cx="604" cy="400" rx="60" ry="60" fill="url(#lamp)" stroke="none"/>'''

if __name__ == '__main__':
    write()
