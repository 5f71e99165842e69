#!/usr/bin/env python3
"""Writes stage 3's drawings: the sitting room (parlour.svg) and its residents
(residents.svg), the mounted deer, the portrait and the painter.

The room's wallpaper and floorboards repeat, so they are laid out here rather
than by hand; everything else is written as it stands. Run it again after an
edit:

    python3 assets/stages/03-deer/draw.py
"""

import os
import random

HERE = os.path.dirname(os.path.abspath(__file__))
INK = '#211d33'
PATCH = ('<path id="deer_patch_shape" d="M0 0C-4-12-17-12-14-2-13 2-6 1-6 1-13 4-8 13 0 4 8 13 13 4 6 1 6 1 13 2 '
         '14-2 17-12 4-12 0 0z" fill="#7fd6c8" stroke-width="1.8"/>')
HAND = ('<filter id="hand" x="-20%" y="-20%" width="140%" height="140%"><feTurbulence baseFrequency=".03" '
        'numOctaves="2" seed="{seed}"/><feDisplacementMap in="SourceGraphic" scale="3.5" xChannelSelector="R" '
        'yChannelSelector="G"/></filter>')


def piece(name, body, hidden=False, filt=True, extra=''):
    attrs = ' filter="url(#hand)"' if filt else ''
    if hidden:
        attrs += ' display="none"'
    return '  <g id="%s" class="piece"%s%s>\n%s\n  </g>\n' % (name, attrs, extra, body)


def svg(viewbox, comment, defs, body):
    return ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="%s">\n<!-- %s -->\n<defs>\n%s\n</defs>\n'
            '<g stroke="%s" stroke-width="3" stroke-linejoin="round" stroke-linecap="round">\n%s</g>\n</svg>\n'
            % (viewbox, comment, defs, INK, body))


# --- the room ---------------------------------------------------------------

def wallpaper():
    rnd = random.Random(3)
    out = ['<rect x="-100" y="-150" width="840" height="865" fill="#4e6862" stroke="none"/>']
    # Stripes and a small leaf print, faded unevenly.
    for x in range(-100, 740, 40):
        out.append('<rect x="%d" y="60" width="14" height="640" fill="#587570" stroke="none"/>' % x)
        for y in range(84, 560, 56):
            dy = 28 if (x // 40) % 2 else 0
            out.append('<path d="M%d %dq6-10 0-18q-6 8 0 18z" fill="#6d8a82" stroke="none" opacity=".7"/>'
                       % (x + 27, y + dy))
    # The damp stain under the cornice and the wash of evening light.
    out.append('<path d="M520 60q30 40 10 90q40-30 70-10q-10-50 40-80z" fill="#455c57" stroke="none" opacity=".6"/>')
    out.append('<path d="M470 60L740 60L740 700L170 700z" fill="url(#deer_dusklight)" stroke="none"/>')
    # Cornice and picture rail.
    # The ceiling's boards, and a beam across them.
    out.append('<rect x="-100" y="-150" width="840" height="193" fill="#3a3040" stroke="none"/>')
    for x in range(-100, 740, 48):
        out.append('<path d="M%d -150v193" stroke="#2c2430" stroke-width="3"/>' % x)
        out.append('<path d="M%d -150v193" stroke="#4a3c48" stroke-width="2" opacity=".7"/>' % (x + 6))
    out.append('<path d="M-100 -30h840v26h-840z" fill="#5b3f33"/>')
    out.append('<path d="M-100 -26h840" stroke="#7c5843" stroke-width="3"/>')
    out.append('<path d="M-100 22h840v21h-840z" fill="#2c2430" stroke="none" opacity=".6"/>')
    out.append('<path d="M-100 42h840v20h-840z" fill="#6b4a38"/>')
    out.append('<path d="M-100 58h840" stroke="#8a6246" stroke-width="4"/>')
    out.append('<path d="M-100 118h840" stroke="#3d322f" stroke-width="6"/>')
    out.append('<path d="M-100 114h840" stroke="#8a6246" stroke-width="3"/>')
    # Wainscot.
    out.append('<path d="M-100 560h840v145h-840z" fill="#5b3f33"/>')
    out.append('<path d="M-100 560h840v10h-840z" fill="#7c5843"/>')
    for x in range(-90, 740, 110):
        out.append('<rect x="%d" y="584" width="88" height="98" rx="4" fill="#4f362d" stroke-width="2.5"/>' % x)
        out.append('<path d="M%d 588h80" stroke="#6b4a38" stroke-width="3"/>' % (x + 4))
    out.append('<path d="M-100 694h840v16h-840z" fill="#3b2a25"/>')
    return '\n'.join(out)


# A room is drawn out to its bleed: 150 units above and below the design area, 100 beside it.
ROOM_VIEWBOX = '-100 -150 840 1420'
# How much further a board runs from the wall's foot (708) to the bleed's (1270) than to the design area's (1195).
FLOOR_RUN = (1270 - 708) / (1195 - 708)


def floor():
    out = ['<path d="M-100 708h840v562h-840z" fill="#4a3630" stroke="none"/>']
    # Boards running towards the wall, each a little different.
    rnd = random.Random(7)
    for i, x in enumerate(range(-420, 1100, 70)):
        top = 320 + (x - 320) * 0.32
        # Each board runs on past the design area's foot into the bleed, on the same line.
        foot = top + (x - top) * FLOOR_RUN
        foot2 = top + 22.4 + (x + 70 - top - 22.4) * FLOOR_RUN
        out.append('<path d="M%.1f 708L%.1f 1270" stroke="#33252a" stroke-width="3"/>' % (top, foot))
        if i % 2:
            out.append('<path d="M%.1f 708L%.1f 1270L%.1f 1270L%.1f 708z" fill="#553e35" stroke="none"/>'
                       % (top, foot, foot2, top + 22.4))
    for y in (760, 840, 950, 1090, 1262):
        out.append('<path d="M-100 %dh840" stroke="#3a2a28" stroke-width="1.5" opacity=".5"/>' % y)
    # The window's evening light on the boards.
    out.append('<path d="M492 712L642 712L740 1040L400 1040z" fill="#f2b27a" stroke="none" opacity=".09"/>')
    return '\n'.join(out)


ROOM_PIECES = []

ROOM_PIECES.append(piece('deer_wall', wallpaper(), filt=False))
ROOM_PIECES.append(piece('deer_floor', floor(), filt=False))

# Outside the window: the marsh under a dusk sky, a ferry's wake on the water.
ROOM_PIECES.append(piece('deer_view', '<g transform="translate(22 0)">' + '''
    <rect x="492" y="212" width="126" height="286" fill="url(#deer_sky)" stroke="none"/>
    <circle cx="590" cy="246" r="1.6" fill="#fff6dc" stroke="none"/><circle cx="520" cy="236" r="1.2" fill="#fff6dc" stroke="none"/>
    <circle cx="560" cy="268" r="1" fill="#fff6dc" stroke="none"/>
    <path d="M492 400q20-10 36-2t30-4 30 2 30-6v108h-126z" fill="#3e4272" stroke="none"/>
    <path d="M500 396v-26h10v-10l8-8 8 8v36zM540 398v-18h20v18zM574 398v-12l10-8 10 8v12z" fill="#2e2e58" stroke="none"/>
    <path d="M496 430q30-6 60 0t60 0M506 452q24-4 50 0t54 0" stroke="#e8b08a" stroke-width="2" fill="none" opacity=".7"/>
    <path d="M500 498v-44M508 498v-36M516 498v-50M598 498v-40M606 498v-30" stroke="#2a2a4a" stroke-width="3"/>
    <path d="M500 454l-4 10 4 10 4-10zM516 448l-4 10 4 10 4-10zM598 458l-4 10 4 10 4-10z" fill="#5b4a58" stroke-width="1.5"/>''' + '</g>', filt=False))

# The sash window, its latch down: locked from inside.
ROOM_PIECES.append(piece('deer_window', '<g transform="translate(22 0)">' + '''
    <path d="M478 198h152v316h-152zM492 212v286h126v-286z" fill="#7a5640" fill-rule="evenodd"/>
    <path d="M492 352h126v10h-126z" fill="#8a6246"/>
    <path d="M555 212v140M555 362v136M492 282h126M492 430h126" stroke-width="5"/>
    <path d="M555 212v140M555 362v136M492 282h126M492 430h126" stroke="#8a6246" stroke-width="2"/>
    <path d="M470 514h168v14h-168z" fill="#8a6246"/>
    <path d="M498 226l20 20M570 300l30 30" stroke="#fff6e0" stroke-width="2.5" opacity=".35"/>
    <g transform="translate(555 357)"><rect x="-14" y="-8" width="28" height="10" rx="3" fill="#b98a4a" stroke-width="2"/>
    <path d="M-2-6l-22 4" stroke-width="6"/><path d="M-2-6l-22 4" stroke="#d9b06a" stroke-width="2.5"/><circle r="3.5" cx="-2" cy="-5" fill="#d9b06a" stroke-width="1.8"/></g>''' + '</g>'))

# Curtains, faded red, tied back.
ROOM_PIECES.append(piece('deer_curtains', '<g transform="translate(22 0)">' + '''
    <path d="M462 150h184" stroke-width="6"/><circle cx="462" cy="150" r="7" fill="#b98a4a"/><circle cx="646" cy="150" r="7" fill="#b98a4a"/>
    <path d="M468 152q-4 120 10 190q-10 30-4 70q10 60 4 110h-28q6-80 2-150q-4-120 0-220z" fill="#8e4a45"/>
    <path d="M454 160q-2 110 8 180" stroke="#6e3a38" stroke-width="2" fill="none"/>
    <path d="M640 152q4 120-10 190q10 30 4 70q-10 60-4 110h28q-6-80-2-150q4-120 0-220z" fill="#8e4a45"/>
    <path d="M654 160q2 110-8 180" stroke="#6e3a38" stroke-width="2" fill="none"/>
    <path d="M446 338q18 8 34 0M628 338q18 8 34 0" stroke="#b98a4a" stroke-width="5"/>''' + '</g>'))

# The door, the key in its lock, and the cat flap at its foot.
ROOM_PIECES.append(piece('deer_door', '''
    <path d="M-20 708h192l-8 10h-176z" fill="#211d33" opacity=".3" stroke="none"/>
    <path d="M-14 236h180v474h-14v-456h-152v456h-14z" fill="#6b4a38"/>
    <path d="M0 254h152v452h-152z" fill="#7a5640"/>
    <path d="M120 254h32v452h-32z" fill="#6b4a38" stroke="none"/>
    <rect x="18" y="276" width="50" height="150" rx="4" fill="#6e4c3a" stroke-width="2.5"/>
    <rect x="84" y="276" width="50" height="150" rx="4" fill="#6e4c3a" stroke-width="2.5"/>
    <rect x="18" y="446" width="50" height="150" rx="4" fill="#6e4c3a" stroke-width="2.5"/>
    <rect x="84" y="446" width="50" height="150" rx="4" fill="#6e4c3a" stroke-width="2.5"/>
    <circle cx="134" cy="470" r="9" fill="#b98a4a"/><circle cx="131" cy="467" r="3" fill="#ead08c" stroke="none"/>
    <rect x="124" y="490" width="18" height="34" rx="4" fill="#b98a4a" stroke-width="2.5"/>
    <circle cx="133" cy="500" r="3" fill="#211d33" stroke="none"/>
    <path d="M133 502v14" stroke-width="5"/><path d="M133 502v14" stroke="#d9b06a" stroke-width="2"/>
    <circle cx="133" cy="524" r="7" fill="none" stroke-width="5"/><circle cx="133" cy="524" r="7" fill="none" stroke="#d9b06a" stroke-width="2"/>
    <path d="M32 707v-56q0-32 44-32t44 32v56z" fill="#2a1f22"/>
    <path d="M39 701v-48q0-26 37-26t37 26v48z" fill="#9a7050" stroke-width="2.5"/>
    <path d="M100 640q8 16 8 60" stroke="#7a5640" stroke-width="5" fill="none"/>
    <path d="M40 642h72" stroke="#b98a4a" stroke-width="6"/><path d="M40 642h72" stroke="#e0b872" stroke-width="2"/>
    <circle cx="46" cy="642" r="3" fill="#e0b872" stroke-width="1.5"/><circle cx="106" cy="642" r="3" fill="#e0b872" stroke-width="1.5"/>
    <path d="M60 694v-26l8 8h16l8-8v26q-16 8-32 0z" fill="#3a2a25" stroke-width="2"/>
    <circle cx="70" cy="682" r="2.6" fill="#e8c25a" stroke="none"/><circle cx="82" cy="682" r="2.6" fill="#e8c25a" stroke="none"/>
    <path d="M76 688v3M70 690q6 4 12 0" stroke="#e8c25a" stroke-width="1.5" fill="none"/>'''))

# The unfaded shape where the portrait hung, its nail, and the curved
# scratches at its left edge where the antler swept it.
ROOM_PIECES.append(piece('deer_mark', '''
    <rect x="397" y="170" width="96" height="130" fill="#6d8880" stroke="none"/>
    <path d="M397 170h96v130h-96z" fill="none" stroke="#839c94" stroke-width="2" stroke-dasharray="6 5"/>
    <path d="M445 170l-30-22M445 170l30-22" stroke="#3a3040" stroke-width="1.5" opacity=".6"/>
    <circle cx="445" cy="146" r="4.5" fill="#9fb0b8" stroke-width="2"/>
    <path d="M386 186q22 16 34 44M392 178q26 18 38 48M382 196q18 14 26 36" fill="none" stroke="#efe3c6" stroke-width="2.5"/>
    <path d="M386 186q22 16 34 44M392 178q26 18 38 48M382 196q18 14 26 36" fill="none" stroke="#211d33" stroke-width="1" opacity=".6"/>'''))

# The low sideboard with its clock and a vase of dried reeds.
ROOM_PIECES.append(piece('deer_sideboard', '''
    <path d="M160 710h250l-14 18h-222z" fill="#211d33" opacity=".35" stroke="none"/>
    <path d="M176 604h214v106h-214z" fill="#5b3f33"/>
    <path d="M168 592h230v16h-230z" fill="#7c5843"/>
    <path d="M283 612v92" stroke-width="2.5"/>
    <rect x="190" y="618" width="84" height="80" rx="3" fill="#4f362d" stroke-width="2.5"/>
    <rect x="292" y="618" width="84" height="80" rx="3" fill="#4f362d" stroke-width="2.5"/>
    <circle cx="268" cy="656" r="4" fill="#b98a4a" stroke-width="2"/><circle cx="298" cy="656" r="4" fill="#b98a4a" stroke-width="2"/>
    <path d="M186 710v10M380 710v10" stroke-width="6"/>
    <path d="M206 592v-44q0-16 22-16t22 16v44z" fill="#6b4a38"/>
    <circle cx="228" cy="556" r="15" fill="#f3e9d2" stroke-width="2.5"/>
    <path d="M228 556v-10M228 556l7 4" stroke-width="2"/>
    <path d="M338 592q-16-2-14-22q2-14 14-20q12 6 14 20q2 20-14 22z" fill="#8c9a8e"/>
'''))
ROOM_PIECES.append(piece('deer_reeds', '''
    <path d="M336 550q-10-40-22-66M340 550q2-44 10-72M344 550q10-30 28-52" fill="none" stroke="#a38a60" stroke-width="2.5"/>
    <path d="M314 484l-6-12M350 478l2-12M372 498l8-8" stroke="#c2a070" stroke-width="4"/>'''))

# Long ago: fresh flowers in the vase, the oil lamp lit, the town's windows
# lit across the water, and the painter's easel by the window.
ROOM_PIECES.append(piece('deer_flowers', '''
    <path d="M336 552q-6-30-20-48M340 552q0-34 4-56M344 552q10-24 26-40" fill="none" stroke-width="6"/>
    <path d="M336 552q-6-30-20-48M340 552q0-34 4-56M344 552q10-24 26-40" fill="none" stroke="#6f9c78" stroke-width="3"/>
    <path d="M326 530q-14-4-18-14q14 0 18 14zM350 520q14-8 22-4q-8 10-22 4z" fill="#6f9c78" stroke-width="2"/>
    <g stroke-width="2.5"><circle cx="314" cy="500" r="12" fill="#e8c25a"/><circle cx="345" cy="490" r="13" fill="#e59a8a"/>
    <circle cx="372" cy="508" r="11" fill="#f3e9d2"/><circle cx="314" cy="500" r="3" fill="#a8463f"/>
    <circle cx="345" cy="492" r="3.5" fill="#a8463f"/><circle cx="372" cy="508" r="3" fill="#b98a4a"/></g>''', hidden=True))
ROOM_PIECES.append(piece('deer_lamp', '''
    <circle cx="198" cy="540" r="110" fill="url(#deer_glow_grad)" stroke="none"/>
    <path d="M184 592v-8h28v8z" fill="#b98a4a"/><path d="M188 584q-10-20 10-34q20 14 10 34z" fill="#f6e2a8" opacity=".9"/>
    <path d="M198 574q-6-8 0-18q6 10 0 18z" fill="#ffcf6a" stroke="none"/>
    <path d="M186 552h24" stroke-width="3"/>''', hidden=True))
ROOM_PIECES.append(piece('deer_town_lit', '<g transform="translate(22 0)">' + '''
    <rect x="503" y="382" width="4" height="5" fill="#ffcf7a" stroke="none"/><rect x="521" y="370" width="4" height="5" fill="#ffcf7a" stroke="none"/>
    <rect x="546" y="386" width="4" height="5" fill="#ffcf7a" stroke="none"/><rect x="582" y="388" width="4" height="5" fill="#ffcf7a" stroke="none"/>
    <circle cx="600" cy="418" r="3" fill="#ffcf7a" stroke="none"/>''' + '</g>', hidden=True, filt=False))
ROOM_PIECES.append(piece('deer_easel', '''
    <ellipse cx="582" cy="808" rx="70" ry="9" fill="#211d33" opacity=".4" stroke="none"/>
    <path d="M560 520l-34 290M600 520l36 290M580 520v280" stroke-width="9"/>
    <path d="M560 520l-34 290M600 520l36 290M580 520v280" stroke="#8a6246" stroke-width="4"/>
    <path d="M530 680h100" stroke-width="8"/><path d="M530 680h100" stroke="#8a6246" stroke-width="3"/>
    <path d="M524 540h116v140h-116z" fill="#cdbd9c"/>
    <path d="M530 546h104v128h-104z" fill="#e9dcc0" stroke="none"/>
    <ellipse cx="582" cy="592" rx="16" ry="20" fill="none" stroke="#8a7a5c" stroke-width="1.8"/>
    <path d="M568 580q14-22 30 0M566 668q4-36 16-44q16 6 18 44M548 668q10-28 34-34q26 6 32 34" fill="none" stroke="#8a7a5c" stroke-width="1.8"/>
    <path d="M562 570q20-18 40 0" fill="none" stroke="#8a7a5c" stroke-width="3" opacity=".5"/>
    <path d="M520 760q30-20 60 0q-10 14-30 12q-24 2-30-12z" fill="#c9a04f"/>
    <circle cx="538" cy="758" r="4" fill="#a8463f" stroke="none"/><circle cx="552" cy="754" r="4" fill="#3f6f9a" stroke="none"/>
    <circle cx="566" cy="756" r="4" fill="#e8c25a" stroke="none"/>''', hidden=True))
ROOM_PIECES.append(piece('deer_past_light', '<rect x="-100" y="-150" width="840" height="1420" fill="#f2b27a" stroke="none" opacity=".07"/>',
                         hidden=True, filt=False))

# The rug before the sideboard, stitched round its edge.
ROOM_PIECES.append(piece('deer_rug', '''
    <ellipse cx="300" cy="842" rx="230" ry="62" fill="#7e3f3b"/>
    <ellipse cx="300" cy="842" rx="206" ry="50" fill="none" stroke="#f3e9d2" stroke-width="2" stroke-dasharray="7 6" opacity=".8"/>
    <ellipse cx="300" cy="842" rx="120" ry="26" fill="#93504a" stroke="none"/>'''))

# The armchair nearest the eye, and a shadow at the room's foot.
ROOM_PIECES.append(piece('deer_near', '''
    <path d="M-100 1270v-375q30-90 120-80q60 6 70 80q6 60-6 120l-10 180l-4 75z" fill="#354d46"/>
    <path d="M-60 880q40-50 100-40" fill="none" stroke="#4a655c" stroke-width="8"/>
    <path d="M-100 1000q80-30 170-10l-6 205l-2 75h-162z" fill="#2b3e39"/>
    <circle cx="40" cy="980" r="4" fill="#b98a4a" stroke-width="1.5"/><circle cx="10" cy="990" r="4" fill="#b98a4a" stroke-width="1.5"/>
    <path d="M-100 1100h840v95h-840z" fill="url(#deer_footshade)" stroke="none"/>
    <path d="M-100 1195h840v75h-840z" fill="#211d33" stroke="none" opacity=".7"/>'''))

# The lantern's warm light about the protagonist.
ROOM_PIECES.append(piece('deer_glow', '<circle cx="560" cy="640" r="230" fill="url(#deer_glow_grad)" stroke="none"/>',
                         filt=False, extra=' data-density="1"'))
# The same light by the door, where the protagonist stands in the end.
ROOM_PIECES.append(piece('deer_glow_door', '<circle cx="120" cy="640" r="230" fill="url(#deer_glow_grad)" stroke="none"/>',
                         filt=False, extra=' data-density="1"'))

ROOM_DEFS = '\n'.join([
    HAND.format(seed=11),
    '<linearGradient id="deer_sky" x2="0" y2="1"><stop stop-color="#2b3366"/><stop offset=".5" stop-color="#7a6090"/>'
    '<stop offset=".8" stop-color="#d08e80"/><stop offset="1" stop-color="#efb488"/></linearGradient>',
    '<linearGradient id="deer_dusklight" x1="1" x2="0" y1="0" y2="1"><stop stop-color="#f2b27a" stop-opacity=".0"/>'
    '<stop offset=".4" stop-color="#f2b27a" stop-opacity=".12"/><stop offset="1" stop-color="#f2b27a" stop-opacity="0"/>'
    '</linearGradient>',
    '<linearGradient id="deer_footshade" x2="0" y2="1"><stop stop-color="#211d33" stop-opacity="0"/>'
    '<stop offset="1" stop-color="#211d33" stop-opacity=".7"/></linearGradient>',
    '<radialGradient id="deer_glow_grad"><stop stop-color="#ffd98a" stop-opacity=".32"/>'
    '<stop offset=".5" stop-color="#ffc66b" stop-opacity=".1"/><stop offset="1" stop-color="#ffc66b" stop-opacity="0"/>'
    '</radialGradient>',
])

# --- the residents ------------------------------------------------------------

# The deer: a tin head with brass antlers on a wooden shield, facing the room.
# Its neck joint sits at (290, 452).
DEER = []
DEER.append(piece('deer_plaque', '''
    <path d="M232 392q0-26 58-30q58 4 58 30v70q0 34-58 56q-58-22-58-56z" fill="#7c5843"/>
    <path d="M244 400q6-18 46-22q40 4 46 22v58q0 26-46 44q-46-18-46-44z" fill="#8a6246" stroke-width="2"/>
    <path d="M318 384q26 8 30 30v48q0 34-58 56" fill="none" stroke="#5b3f33" stroke-width="6" opacity=".6"/>
    <circle cx="290" cy="500" r="4" fill="#b98a4a" stroke-width="1.5"/>
    <path d="M226 520q64 20 128 0" stroke="#3a3040" stroke-width="6" opacity=".35" fill="none"/>'''))
DEER.append(piece('deer_neck', '''
    <path d="M262 470q-4-50 6-80h44q10 30 6 80q-28 12-56 0z" fill="#9fb0b8"/>
    <path d="M304 392q8 30 4 80q6-2 10-4q4-50-6-76z" fill="#7d8f98" stroke="none"/>
    <path d="M266 432q24 8 48 0M266 452q24 8 48 0" fill="none" stroke-width="2"/>'''))
DEER.append(piece('deer_patch', '<use href="#deer_patch_shape" transform="translate(304 446) rotate(-12) scale(1.1)"/>'))
DEER.append(piece('deer_antlers', '''
    <g fill="none">
    <path d="M270 290q-20-40-50-60q-20-14-34-52M236 240q-34 0-52-22M222 222q-4-34 10-58M252 266q-34-2-52 12"
      stroke-width="15"/>
    <path d="M270 290q-20-40-50-60q-20-14-34-52M236 240q-34 0-52-22M222 222q-4-34 10-58M252 266q-34-2-52 12"
      stroke="#b98a4a" stroke-width="9"/>
    <path d="M310 290q20-40 50-60q20-14 34-52M344 240q34 0 52-22M358 222q4-34-10-58M328 266q34-2 52 12"
      stroke-width="15"/>
    <path d="M310 290q20-40 50-60q20-14 34-52M344 240q34 0 52-22M358 222q4-34-10-58M328 266q34-2 52 12"
      stroke="#b98a4a" stroke-width="9"/>
    <path d="M268 284q-16-32-44-52M312 284q16-32 44-52" stroke="#e0b872" stroke-width="3"/>
    </g>
    <circle cx="395" cy="218" r="4.5" fill="#e8c25a" stroke="none"/><circle cx="390" cy="214" r="2.5" fill="#f6dc8a" stroke="none"/>'''))
DEER.append(piece('deer_head', '''
    <path d="M236 306q-22-10-32-28q20-6 40 6zM344 306q22-10 32-28q-20-6-40 6z" fill="#9fb0b8"/>
    <path d="M222 290q10 6 20 6M358 290q-10 6-20 6" stroke="#c9a0a0" stroke-width="4"/>
    <path d="M252 302q38-22 76 0q10 40-6 84q-10 34-32 36q-22-2-32-36q-16-44-6-84z" fill="#b7c4c6"/>
    <path d="M318 300q10 40-4 86q-8 30-24 36q18-4 28-36q14-44 8-84z" fill="#8e9fa6" stroke="none"/>
    <path d="M270 300q20-10 40 0" fill="none" stroke="#dfe7e4" stroke-width="4"/>
    <rect x="276" y="292" width="28" height="5" rx="2" fill="#b98a4a" stroke-width="1.5"/>
    <circle cx="262" cy="318" r="2" fill="#211d33" stroke="none"/><circle cx="318" cy="318" r="2" fill="#211d33" stroke="none"/>
    <path d="M274 402q16-10 32 0q0 14-16 16q-16-2-16-16z" fill="#3a3040"/>
    <circle cx="282" cy="404" r="2.5" fill="#7d8f98" stroke="none"/><circle cx="298" cy="404" r="2.5" fill="#7d8f98" stroke="none"/>
    <ellipse cx="262" cy="372" rx="9" ry="5" fill="#e59a8a" stroke="none" opacity=".45"/>
    <ellipse cx="318" cy="372" rx="9" ry="5" fill="#e59a8a" stroke="none" opacity=".45"/>'''))
DEER.append(piece('deer_eyes', '''
    <ellipse cx="270" cy="342" rx="8" ry="10" fill="#211d33"/><circle cx="272" cy="338" r="2.8" fill="#fff6dc" stroke="none"/>
    <ellipse cx="310" cy="342" rx="8" ry="10" fill="#211d33"/><circle cx="312" cy="338" r="2.8" fill="#fff6dc" stroke="none"/>
    <path d="M258 326q10-6 20 0M302 326q10-6 20 0" fill="none" stroke-width="2.5"/>''', filt=False))
DEER.append(piece('deer_eyes_closed', '''
    <path d="M262 344q8 6 16 0M302 344q8 6 16 0" fill="none" stroke-width="3"/>
    <path d="M258 326q10-6 20 0M302 326q10-6 20 0" fill="none" stroke-width="2.5"/>''', hidden=True, filt=False))
# Looking to its right and down, at the portrait under the nail.
DEER.append(piece('deer_eyes_side', '''
    <ellipse cx="276" cy="346" rx="8" ry="9" fill="#211d33"/><circle cx="279" cy="343" r="2.6" fill="#fff6dc" stroke="none"/>
    <ellipse cx="316" cy="346" rx="8" ry="9" fill="#211d33"/><circle cx="319" cy="343" r="2.6" fill="#fff6dc" stroke="none"/>
    <path d="M260 330q10-4 20 2M302 330q10-4 20 2" fill="none" stroke-width="2.5"/>
    <ellipse cx="262" cy="372" rx="12" ry="6" fill="#e07a70" stroke="none" opacity=".6"/>
    <ellipse cx="318" cy="372" rx="12" ry="6" fill="#e07a70" stroke="none" opacity=".6"/>''', hidden=True, filt=False))
DEER.append(piece('deer_mouth', '<path d="M282 424q8 4 16 0" fill="none" stroke-width="2.5"/>', filt=False))
DEER.append(piece('deer_mouth_open', '<path d="M280 422q10 12 20 0q-10-4-20 0z" fill="#6e3a38" stroke-width="2.5"/>',
                  hidden=True, filt=False))


def portrait(eyes='front'):
    """The portrait of the lady of the house, 96 x 130, its top left at 0, 0:
    a gilt frame, a dark green ground, her hair up, a red shawl. Her face and
    eyes are drawn separately so that she can talk and look."""
    return '''
    <rect x="0" y="0" width="96" height="130" rx="3" fill="#c9a04f"/>
    <rect x="10" y="10" width="76" height="110" fill="#2f4a3e" stroke-width="2.5"/>
    <path d="M4 4l10 10M92 4l-10 10M4 126l10-10M92 126l-10-10" stroke="#8a6a2e" stroke-width="2"/>
    <circle cx="48" cy="5" r="3" fill="#e8c25a" stroke-width="1.5"/><circle cx="48" cy="125" r="3" fill="#e8c25a" stroke-width="1.5"/>
    <path d="M12 120q6-34 36-38q30 4 36 38z" fill="#a8463f" stroke-width="2.5"/>
    <path d="M30 100q18 10 36 0" fill="none" stroke="#c9645a" stroke-width="2"/>
    <path d="M40 88v-8h16v8z" fill="#e8d3b8" stroke-width="2"/>
    <ellipse cx="48" cy="34" rx="15" ry="10" fill="#4a3630" stroke-width="2.5"/>'''


def portrait_face(eyes):
    if eyes == 'closed':
        seeing = '''
    <path d="M37 61q5 3 10 0M49 61q5 3 10 0" fill="none" stroke-width="1.8"/>'''
    else:
        dx = {'front': 0, 'side': -2.6}[eyes]
        seeing = '''
    <ellipse cx="42" cy="60" rx="5" ry="3.6" fill="#fbf6ea" stroke-width="1.2"/>
    <ellipse cx="54" cy="60" rx="5" ry="3.6" fill="#fbf6ea" stroke-width="1.2"/>
    <circle cx="%g" cy="60" r="2.8" fill="#211d33" stroke="none"/>
    <circle cx="%g" cy="60" r="2.8" fill="#211d33" stroke="none"/>''' % (42 + dx, 54 + dx)
    return '''
    <ellipse cx="48" cy="60" rx="17" ry="21" fill="#ecd7bd" stroke-width="2.5"/>
    <path d="M31 56q2-18 17-20q15 2 17 20q-6-12-17-13q-11 1-17 13z" fill="#4a3630" stroke-width="2"/>
''' + seeing + '''
    <path d="M37 53q4-2 8 0M51 53q4-2 8 0" fill="none" stroke-width="1.5"/>
    <ellipse cx="39" cy="68" rx="4" ry="2.4" fill="#e59a8a" stroke="none" opacity=".6"/>
    <ellipse cx="57" cy="68" rx="4" ry="2.4" fill="#e59a8a" stroke="none" opacity=".6"/>'''


FRAME = []
# Hung on its nail (the after): the same portrait at the shape it left.
WALL = 'translate(397 170)'
# Leaning face up against the wall under the nail (the end).
LEAN = 'translate(402 572)'
FRAME.append(piece('deer_portrait', '<g transform="%s">%s</g>' % (WALL, portrait())))
FRAME.append(piece('deer_portrait_face', '<g transform="%s">%s</g>' % (WALL, portrait_face('front')), filt=False))
FRAME.append(piece('deer_portrait_face_side', '<g transform="%s">%s</g>' % (WALL, portrait_face('side')),
                   hidden=True, filt=False))
FRAME.append(piece('deer_portrait_face_closed', '<g transform="%s">%s</g>' % (WALL, portrait_face('closed')),
                   hidden=True, filt=False))
FRAME.append(piece('deer_portrait_mouth', '<g transform="%s"><path d="M44 73q4 2 8 0" fill="none" stroke-width="2"/></g>'
                   % WALL, filt=False))
FRAME.append(piece('deer_portrait_mouth_open', '<g transform="%s"><ellipse cx="48" cy="73" rx="3.5" ry="2.6" '
                   'fill="#8e3a36" stroke-width="1.5"/></g>' % WALL, hidden=True, filt=False))
# The same, leaning: the frame, her side-long face, the patch mending a crack
# in its corner, and her shadow on the skirting.
FRAME.append(piece('deer_lean', '''
    <path d="M396 706l10-6h100l6 6z" fill="#211d33" stroke="none" opacity=".45"/>
    <g transform="%s">%s<use href="#deer_patch_shape" transform="translate(84 118) rotate(-30) scale(.7)"/></g>'''
                   % (LEAN, portrait())))
FRAME.append(piece('deer_lean_face', '<g transform="%s">%s</g>' % (LEAN, portrait_face('side')), filt=False))
FRAME.append(piece('deer_lean_face_closed', '<g transform="%s">%s</g>' % (LEAN, portrait_face('closed')),
                   hidden=True, filt=False))
FRAME.append(piece('deer_lean_mouth', '<g transform="%s"><path d="M44 73q4 2 8 0" fill="none" stroke-width="2"/></g>'
                   % LEAN, filt=False))
FRAME.append(piece('deer_lean_mouth_open', '<g transform="%s"><ellipse cx="48" cy="73" rx="3.5" ry="2.6" '
                   'fill="#8e3a36" stroke-width="1.5"/></g>' % LEAN, hidden=True, filt=False))
# The cracked glass over it, which the protagonist lifts out.
FRAME.append(piece('deer_glass', '''
    <g transform="%s"><rect x="10" y="10" width="76" height="110" fill="#dfeef0" stroke="none" opacity=".28"/>
    <path d="M30 10l10 34-20 22 30 10 10 44M40 44l30-8 16 20M50 76l26 10" fill="none" stroke="#f6fbff" stroke-width="2"/>
    <path d="M30 10l10 34-20 22 30 10 10 44M40 44l30-8 16 20M50 76l26 10" fill="none" stroke="#211d33" stroke-width=".8" opacity=".5"/>
    <path d="M16 20l14 14" stroke="#ffffff" stroke-width="3" opacity=".5"/></g>''' % LEAN, filt=False))
# A small brass tray on the floor for the glass.
FRAME.append(piece('deer_tray', '''
    <ellipse cx="456" cy="752" rx="46" ry="11" fill="#b98a4a"/><ellipse cx="456" cy="749" rx="36" ry="6" fill="#d9b06a" stroke="none"/>''',
                   hidden=True))
FRAME.append(piece('deer_tray_glass', '''
    <path d="M430 748l14-8 10 6-8 6zM452 744l16-6 6 8-14 4zM470 750l8-4 6 6-8 2z" fill="#e8f4f6" stroke-width="1.5"/>
    <path d="M436 746l6-3M458 742l6-2" stroke="#ffffff" stroke-width="1.5"/>''', hidden=True, filt=False))
# Face down on the floor where it fell: the frame's back board and wire,
# a little broken glass about it.
FRAME.append(piece('deer_fallen', '<g transform="translate(-40 0)">' + '''
    <path d="M372 770l26-52h128l24 52z" fill="#211d33" stroke="none" opacity=".35"/>
    <path d="M376 764l24-48h124l22 48z" fill="#c9a04f"/>
    <path d="M388 758l18-34h112l16 34z" fill="#8c6a4a" stroke-width="2.5"/>
    <path d="M420 736q40-16 80 0" fill="none" stroke="#9fb0b8" stroke-width="2.5"/>
    <circle cx="420" cy="736" r="3" fill="#b98a4a" stroke-width="1.5"/><circle cx="500" cy="736" r="3" fill="#b98a4a" stroke-width="1.5"/>
    <path d="M440 746h40v8h-40z" fill="#efe3c6" stroke-width="1.5"/>
    <use href="#deer_patch_shape" transform="translate(530 754) rotate(10) scale(.7)"/>
    <path d="M360 772l10-6 6 8zM552 764l12-2-4 8zM566 776l8-4 2 6zM352 760l6-2 1 5z" fill="#e8f4f6" stroke-width="1.5"/>''' + '</g>'))

# The painter, long ago: a tall tin man in a smock and a beret, a brush in
# one hand. His feet stand at (150, 800).
MAN = []
MAN.append(piece('deer_man_shadow', '<ellipse cx="150" cy="800" rx="70" ry="10" fill="#211d33" stroke="none" opacity=".45"/>',
                 filt=False))
MAN.append(piece('deer_man_body', '''
    <path d="M128 744v52M172 744v52" stroke-width="13"/><path d="M128 744v52M172 744v52" stroke="#9fb0b8" stroke-width="7"/>
    <path d="M110 800v-14h30v14zM160 800v-14h30v14z" fill="#3a3040"/>
    <path d="M104 560q46-20 92 0l14 190q-60 18-120 0z" fill="#e9dcc0"/>
    <path d="M176 562q22 6 20 0l14 188-22 6z" fill="#cdbd9c" stroke="none"/>
    <path d="M150 560v70" stroke-width="2"/>
    <circle cx="124" cy="668" r="7" fill="#a8463f" stroke="none"/><circle cx="170" cy="700" r="5" fill="#5a8a6e" stroke="none"/>
    <circle cx="138" cy="720" r="6" fill="#b98a4a" stroke="none"/><circle cx="182" cy="640" r="4" fill="#3f6f9a" stroke="none"/>
    <path d="M116 600h68v30h-68z" fill="#cdbd9c" stroke-width="2"/>
    <path d="M130 552q20 14 40 0" fill="#c4503f" stroke-width="2.5"/>'''))
MAN.append(piece('deer_man_arm', '''
    <path d="M110 572q-30 40-20 96" fill="none" stroke-width="13"/><path d="M110 572q-30 40-20 96" fill="none" stroke="#9fb0b8" stroke-width="7"/>
    <circle cx="90" cy="672" r="9" fill="#9fb0b8"/>'''))
MAN.append(piece('deer_man_brush_arm', '''
    <path d="M190 572q30 20 34 60" fill="none" stroke-width="13"/><path d="M190 572q30 20 34 60" fill="none" stroke="#9fb0b8" stroke-width="7"/>
    <circle cx="224" cy="636" r="9" fill="#9fb0b8"/>
    <path d="M224 640l24-56" stroke-width="7"/><path d="M224 640l24-56" stroke="#b98a4a" stroke-width="3"/>
    <path d="M246 588l8-18 4 2-4 20z" fill="#a8463f" stroke-width="2"/>'''))
# Reaching up with the cloth's corner in his hand.
MAN.append(piece('deer_man_reach_arm', '''
    <path d="M190 572q60-40 90-110" fill="none" stroke-width="13"/><path d="M190 572q60-40 90-110" fill="none" stroke="#9fb0b8" stroke-width="7"/>
    <circle cx="282" cy="458" r="9" fill="#9fb0b8"/>''', hidden=True))
MAN.append(piece('deer_man_head', '''
    <rect x="142" y="536" width="16" height="20" fill="#7d8f98"/>
    <path d="M112 470q0-30 38-32q38 2 38 32v50q0 20-38 22q-38-2-38-22z" fill="#b7c4c6"/>
    <path d="M170 442q18 8 18 28v50q0 20-28 22q20-10 18-40z" fill="#8e9fa6" stroke="none"/>
    <path d="M104 452q4-30 46-32q48 0 50 26q-40 12-96 6z" fill="#3a3040"/>
    <circle cx="152" cy="420" r="5" fill="#3a3040"/>
    <path d="M126 516q12-10 24-2q12-8 24 2q-12 8-24 0q-12 8-24 0z" fill="#4a3630" stroke-width="2"/>
'''))
MAN.append(piece('deer_man_eyes', '''
    <circle cx="136" cy="488" r="5" fill="#211d33"/><circle cx="164" cy="488" r="5" fill="#211d33"/>
    <circle cx="137.5" cy="486.5" r="1.6" fill="#fff6dc" stroke="none"/><circle cx="165.5" cy="486.5" r="1.6" fill="#fff6dc" stroke="none"/>''',
                 filt=False))
MAN.append(piece('deer_man_eyes_closed', '<path d="M130 489q6 4 12 0M158 489q6 4 12 0" fill="none" stroke-width="2.5"/>',
                 hidden=True, filt=False))
MAN.append(piece('deer_man_mouth', '<path d="M145 529q5 2 10 0" fill="none" stroke-width="2"/>', filt=False))
MAN.append(piece('deer_man_mouth_open', '<ellipse cx="150" cy="528" rx="6" ry="4" fill="#6e3a38" stroke-width="2"/>',
                 hidden=True, filt=False))

# The portrait under its cloth, on the nail, before it is shown.
MAN.append(piece('deer_cloth', '''
    <path d="M392 164q53-24 106 0q6 70 0 144q-8 10-18 2q-8 10-20 2q-10 10-22 0q-10 10-22 0q-12 8-22-2q-10 6-18-4q-6-70 2-142z"
      fill="#efe3c6"/>
    <path d="M410 180q-6 60 0 120M446 176q-4 66 0 130M478 180q4 60 0 120" fill="none" stroke="#cdbd9c" stroke-width="3"/>
    <path d="M398 300q-90 150-172 330" fill="none" stroke="#efe3c6" stroke-width="2"/>
    <circle cx="445" cy="150" r="4.5" fill="#9fb0b8" stroke-width="2"/>'''))
MAN.append(piece('deer_cloth_falling', '''
    <path d="M384 262q30-14 62-4q34-8 58 8q-8 40 4 86q-14 8-24 0q-10 10-22 2q-12 10-24 0q-12 8-22-2q-12 6-20-4q8-44-12-86z" fill="#efe3c6"/>
    <path d="M404 278q-4 36 4 70M446 266q4 40-2 84M484 276q-6 36 2 68" fill="none" stroke="#cdbd9c" stroke-width="3"/>''', hidden=True))

RES_DEFS = HAND.format(seed=17) + '\n' + PATCH


def write(name, viewbox, comment, defs, pieces):
    with open(os.path.join(HERE, name), 'w', encoding='utf-8') as f:
        f.write(svg(viewbox, comment, defs, ''.join(pieces)))


if __name__ == '__main__':
    write('parlour.svg', ROOM_VIEWBOX,
          'Stage 3, the sitting room of an empty house on the marsh, at dusk. Written by draw.py.',
          ROOM_DEFS, ROOM_PIECES)
    write('residents.svg', '-100 -75 840 1270',
          'Stage 3\'s residents where they stand in the room: the mounted deer, the portrait and the painter. '
          'Written by draw.py.', RES_DEFS, DEER + FRAME + MAN)


# --- the card and map pictures ----------------------------------------------
# Compositions of the drawings above (and the protagonist of assets/cast),
# framed for their cards: 400 x 280 units for the clear, after and result
# cards, 104 x 104 for the node of the stage map.

import re

ASSETS = os.path.dirname(os.path.dirname(HERE))


def borrow(path, prefix):
    """A drawing's defs and pieces, ready to sit in another file's <defs>: ids
    prefixed, pieces turned into plain groups, hidden poses shown."""
    text = open(path, encoding='utf-8').read()
    text = re.sub(r'<!--.*?-->', '', text, flags=re.S)
    inner = text[text.index('>', text.index('<svg')) + 1:text.rindex('</svg>')]
    for name in sorted(set(re.findall(r'\bid="([^"]+)"', inner)), key=len, reverse=True):
        inner = inner.replace('id="%s"' % name, 'id="%s%s"' % (prefix, name))
        inner = inner.replace('url(#%s)' % name, 'url(#%s%s)' % (prefix, name))
        inner = inner.replace('href="#%s"' % name, 'href="#%s%s"' % (prefix, name))
    inner = inner.replace(' class="piece"', '').replace(' display="none"', '')
    inner = re.sub(r' data-[a-z-]+="[^"]*"', '', inner)
    return inner.replace('<defs>', '').replace('</defs>', '')


def use(name, transform=''):
    return '<use href="#%s"%s/>' % (name, ' transform="%s"' % transform if transform else '')


def room(*names):
    return ''.join(use('pp_' + n) for n in names)


def res(*names, transform=''):
    inner = ''.join(use('pd_' + n) for n in names)
    return '<g transform="%s">%s</g>' % (transform, inner) if transform else inner


def robo(x, y, mirror=True):
    r = ''.join(use('pr_robo_1_' + n) for n in ('shadow', 'legs', 'body', 'arm', 'scarf', 'head', 'eyes'))
    return '<g transform="translate(%g %g)%s">%s</g>' % (x, y, ' scale(-1 1)' if mirror else '', r)


TURN = 'translate(290 452) rotate(14) scale(.92 1) translate(-290 -452)'
BACK = ['deer_wall', 'deer_floor', 'deer_view', 'deer_window', 'deer_curtains', 'deer_door', 'deer_mark',
        'deer_sideboard', 'deer_reeds', 'deer_rug']


def picture(name, width, height, cx, cy, scale, content, shade=.45):
    return ('<clipPath id="clip_{n}"><rect x="{x}" y="{y}" width="{w}" height="{h}"/></clipPath>\n'
            '<g id="{n}" class="piece"><g clip-path="url(#clip_{n})">'
            '<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="#211d33"/>'
            '<g transform="scale({s}) translate({tx} {ty})" stroke="#211d33" stroke-width="3" stroke-linejoin="round" '
            'stroke-linecap="round">{c}</g>'
            '<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="url(#pic_vignette)" opacity="{o}"/>'
            '</g></g>\n').format(n=name, x=-width / 2, y=-height / 2, w=width, h=height, s=scale, tx=-cx, ty=-cy,
                                  c=content, o=shade)


def pictures():
    defs = ('<radialGradient id="pic_vignette" r=".75"><stop offset=".55" stop-color="#211d33" stop-opacity="0"/>'
            '<stop offset="1" stop-color="#211d33" stop-opacity=".9"/></radialGradient>\n' +
            borrow(os.path.join(HERE, 'parlour.svg'), 'pp_') + borrow(os.path.join(HERE, 'residents.svg'), 'pd_') +
            borrow(os.path.join(ASSETS, 'cast', 'robo_1.svg'), 'pr_'))
    deer = res('deer_plaque', 'deer_neck', 'deer_patch', 'deer_antlers', 'deer_head', 'deer_eyes', 'deer_mouth')
    now = room(*BACK) + deer + res('deer_fallen') + robo(560, 800) + room('deer_glow', 'deer_near')
    out = [
        # The cat flap at the foot of the locked door, the key in the lock above.
        picture('STAGE_DEER_1', 400, 280, 96, 632, 1.5, now),
        # The right antler's tip, gold from the frame, beside the scratches.
        picture('STAGE_DEER_2', 400, 280, 352, 236, 1.55, now),
    ]
    # Face up: her painted eyes had always looked his way.
    up = room(*BACK) + deer + res('deer_lean', 'deer_lean_face', 'deer_lean_mouth')
    out.append(picture('STAGE_DEER_3', 400, 280, 450, 630, 1.75, up))
    # The closing tableau: the deer turned, looking down at her.
    turned = res('deer_antlers', 'deer_head', 'deer_eyes_side', 'deer_mouth', transform=TURN)
    end = (room(*BACK) + res('deer_plaque', 'deer_neck', 'deer_patch') + turned +
           res('deer_lean', 'deer_lean_face', 'deer_lean_mouth', 'deer_tray', 'deer_tray_glass') + robo(120, 800, False) +
           room('deer_glow_door'))
    out.append(picture('RESULT_DEER', 400, 280, 312, 452, 0.55, end, .35))
    # Long ago: the portrait under its cloth beside the deer, the painter below.
    past = (room(*[b for b in BACK if b not in ('deer_mark', 'deer_reeds')], 'deer_town_lit', 'deer_flowers', 'deer_lamp', 'deer_easel') +
            res('deer_plaque', 'deer_neck', 'deer_antlers', 'deer_head', 'deer_eyes', 'deer_mouth', 'deer_cloth') +
            res('deer_man_shadow', 'deer_man_body', 'deer_man_arm', 'deer_man_brush_arm', 'deer_man_head',
                'deer_man_eyes', 'deer_man_mouth') + room('deer_past_light'))
    out.append(picture('AFTER_DEER', 400, 280, 300, 450, 0.62, past, .35))
    # The map's emblem: the deer on its shield.
    out.append(picture('SELECT_BMP_3', 104, 104, 290, 330, 0.29, room('deer_wall') + deer, .3))
    return defs, ''.join(out)


if __name__ == '__main__':
    defs, body = pictures()
    with open(os.path.join(HERE, 'pictures.svg'), 'w', encoding='utf-8') as f:
        f.write('<svg xmlns="http://www.w3.org/2000/svg" viewBox="-200 -140 400 280" width="400" height="280">\n'
                '<!-- Stage 3\'s card and map pictures, written by draw.py from its own drawings. -->\n'
                '<defs>\n%s\n</defs>\n%s</svg>\n' % (defs, body))
