#!/usr/bin/env python3
"""Writes stage 18's clips: the bear's and the wolf's poses and the
animations (cage.clips.toml) and the stage's parts (parts.clips.toml).

The characters rest ("idle": they breathe and now and then blink) and talk
from "animStart" until "animEnd"; the animation clips rest on frame 1,
play from "animStart" and stop on their last frame. Run it again after an
edit:

    python3 assets/stages/18-cage/clips.py
"""

import os

HERE = os.path.dirname(os.path.abspath(__file__))
TALKER = ('frames = 84\nlabels = { idle = 1, animStart = 49, animEnd = 73 }\n'
          'actions = { 48 = "gotoAndPlay:idle", 72 = "gotoAndPlay:animStart", 84 = "gotoAndPlay:idle" }\n')
BEAR_NECK = [350, 490]
WOLF_NECK = [0, -226]
STAND_DX, STAND_DY = -143, -40


def val(v):
    if isinstance(v, bool):
        return 'true' if v else 'false'
    if isinstance(v, str):
        return '"%s"' % v
    if isinstance(v, list):
        return '[%s]' % ', '.join(val(x) for x in v)
    return repr(v)


def key(**k):
    return '{ %s }' % ', '.join('%s = %s' % (n, val(v)) for n, v in k.items())


def layer(clip, name, symbol=None, instance=None, pivot=None, keys=None, motions=None):
    out = ['[[%s.layer]]' % clip, 'name = "%s"' % name]
    if symbol:
        out.append('symbol = "%s"' % symbol)
    if instance:
        out.append('instance = "%s"' % instance)
    if pivot:
        out.append('pivot = %s' % val(pivot))
    if keys:
        if len(keys) == 1:
            out.append('keys = [ %s ]' % keys[0])
        else:
            out.append('keys = [\n%s\n]' % ',\n'.join('  ' + k for k in keys))
    if motions:
        out.append('motions = [ %s ]' % ', '.join(motions))
    return '\n'.join(out) + '\n'


def idle():
    return key(use='idle', frame=1)


def breathe():
    return key(use='breathe', frame=1)


def talk(frame=49):
    return key(use='talk', frame=frame, times=2)


def clip(name, header, *layers, comment=''):
    text = ''
    if comment:
        text += ''.join('# %s\n' % line for line in comment.split('\n'))
    return text + '[%s]\n%s\n' % (name, header) + '\n'.join(layers) + '\n'


def blink(name, open_, shut, length=150):
    return clip(name, 'frames = %d\nactions = { %d = "gotoAndPlay:1" }\n' % (length, length),
                layer(name, 'eyes', keys=[key(frame=1, symbol=open_), key(frame=70, symbol=shut),
                                          key(frame=74, symbol=open_), key(frame=128, symbol=shut),
                                          key(frame=131, symbol=open_), key(frame=135, symbol=shut),
                                          key(frame=138, symbol=open_)]))


def mouth_talk(name, open_, shut):
    return clip(name, 'frames = 8\nactions = { 8 = "gotoAndPlay:1" }\n',
                layer(name, 'mouth', keys=[key(frame=1, symbol=open_), key(frame=5, symbol=shut)]))


def face(name, head, eyes):
    return clip(name, '', layer(name, 'head', head), layer(name, 'eyes', eyes, instance='eyes'))


def bear_talker(name, eyes_clip, extra_below=(), extra_above=(), comment=''):
    c = name
    layers = list(extra_below)
    layers += [
        layer(c, 'body', 'cage_bear_body', pivot=[350, 640], keys=[key(frame=1)], motions=[breathe()]),
        layer(c, 'arms', 'cage_bear_arms', pivot=[350, 520], keys=[key(frame=1)], motions=[idle()]),
        layer(c, 'head', eyes_clip, instance='head', pivot=BEAR_NECK,
              keys=[key(frame=1), key(frame=73, ease='out'), key(frame=84)], motions=[idle(), talk()]),
        layer(c, 'mouth', pivot=BEAR_NECK,
              keys=[key(frame=1, symbol='cage_bear_mouth'), key(frame=49, symbol='cage_bear_mouth_talk'),
                    key(frame=74, symbol='cage_bear_mouth'), key(frame=84)], motions=[idle(), talk(50)]),
    ]
    layers += list(extra_above)
    return clip(name, TALKER, *layers, comment=comment)


def wolf_talker(name, arm='cage_wolf_arm', arm_keys=None, comment=''):
    c = name
    return clip(name, TALKER,
                layer(c, 'tail', 'cage_wolf_tail', pivot=[-34, -110],
                      keys=[key(frame=1, ease='inOut'), key(frame=24, rotation=-8, ease='inOut'), key(frame=48),
                            key(frame=49, ease='inOut'), key(frame=61, rotation=6, ease='inOut'), key(frame=73)]),
                layer(c, 'legs', 'cage_wolf_legs'),
                layer(c, 'body', 'cage_wolf_body', pivot=[0, -96], keys=[key(frame=1)], motions=[breathe()]),
                layer(c, 'head', 'cage_wolf_face', instance='head', pivot=WOLF_NECK,
                      keys=[key(frame=1), key(frame=73, ease='out'), key(frame=84)], motions=[idle(), talk()]),
                layer(c, 'mouth', pivot=WOLF_NECK,
                      keys=[key(frame=1, empty=True), key(frame=49, symbol='cage_wolf_mouth_talk'),
                            key(frame=74, empty=True)], motions=[talk(50)]),
                layer(c, 'arm', arm, pivot=[14, -206], keys=arm_keys or [key(frame=1)],
                      motions=None if arm_keys else [idle()]),
                comment=comment)


def cage_clips():
    out = ['# Stage 18\'s bear and wolf, and the animations of the end and the after.\n'
           '# Written by clips.py.\n']
    out.append(blink('cage_bear_blink', 'cage_bear_eyes', 'cage_bear_eyes_closed'))
    out.append(mouth_talk('cage_bear_mouth_talk', 'cage_bear_mouth_open', 'cage_bear_mouth'))
    out.append(face('cage_bear_face', 'cage_bear_head', 'cage_bear_blink'))
    out.append(face('cage_bear_face_scared', 'cage_bear_head', 'cage_bear_eyes_scared'))
    out.append(face('cage_bear_face_asleep', 'cage_bear_head', 'cage_bear_eyes_closed'))
    # asleep: head dropped, snoring
    c = 'cage_bear_asleep'
    out.append(clip(c, 'frames = 96\nactions = { 96 = "gotoAndPlay:1" }\n',
                    layer(c, 'body', 'cage_bear_body', pivot=[350, 640],
                          keys=[key(frame=1, ease='inOut'), key(frame=48, y=-2, scaleY=1.025, ease='inOut'),
                                key(frame=96)]),
                    layer(c, 'arms', 'cage_bear_arms'),
                    layer(c, 'head', 'cage_bear_face_asleep', pivot=BEAR_NECK,
                          keys=[key(frame=1, rotation=12, y=4, ease='inOut'),
                                key(frame=48, rotation=10, y=1, ease='inOut'), key(frame=96, rotation=12, y=4)]),
                    layer(c, 'mouth', 'cage_bear_mouth', pivot=BEAR_NECK,
                          keys=[key(frame=1, rotation=12, y=4, ease='inOut'),
                                key(frame=48, rotation=10, y=1, ease='inOut'), key(frame=96, rotation=12, y=4)]),
                    layer(c, 'zz', 'cage_bear_zz',
                          keys=[key(frame=1, alpha=0, y=12, ease='out'), key(frame=30, alpha=1, y=0),
                                key(frame=66, alpha=1, y=0, ease='in'), key(frame=90, alpha=0, y=-14),
                                key(frame=96, alpha=0)]),
                    comment='The bear asleep on its straw, its head dropped, snoring: the visit\'s first sight.'))
    out.append(bear_talker('cage_bear', 'cage_bear_face',
                           comment='The bear awake, sitting behind its bars (slot 2).'))
    c = 'cage_bear_scared'
    out.append(bear_talker(c, 'cage_bear_face_scared', extra_above=[
        layer(c, 'shake', keys=[key(frame=1, symbol='cage_bear_shake'), key(frame=7, empty=True),
                                key(frame=13, symbol='cage_bear_shake'), key(frame=19, empty=True),
                                key(frame=49, symbol='cage_bear_shake'), key(frame=55, empty=True),
                                key(frame=61, symbol='cage_bear_shake'), key(frame=67, empty=True)])],
        comment='The bear afraid of the scraping in the night: wide eyes, trembling.'))
    c = 'cage_bear_behind_door'
    out.append(bear_talker(c, 'cage_bear_face', extra_above=[layer(c, 'door', 'cage_door_shut')],
                           comment='The end\'s first pose: the bear sitting behind its bolted door.'))
    c = 'cage_bear_stand'
    out.append(clip(c, TALKER,
                    layer(c, 'door', 'cage_door_open'),
                    layer(c, 'body', 'cage_bear_stand_body', pivot=[207, 636], keys=[key(frame=1)],
                          motions=[breathe()]),
                    layer(c, 'head', 'cage_bear_face', instance='head', pivot=[BEAR_NECK[0], BEAR_NECK[1]],
                          keys=[key(frame=1, x=STAND_DX, y=STAND_DY), key(frame=73, ease='out'), key(frame=84)],
                          motions=[idle(), talk()]),
                    layer(c, 'mouth', pivot=BEAR_NECK,
                          keys=[key(frame=1, symbol='cage_bear_mouth', x=STAND_DX, y=STAND_DY),
                                key(frame=49, symbol='cage_bear_mouth_talk'),
                                key(frame=74, symbol='cage_bear_mouth'), key(frame=84)], motions=[idle(), talk(50)]),
                    layer(c, 'arm', 'cage_bear_stand_arm', pivot=[160, 490], keys=[key(frame=1)],
                          motions=[idle()]),
                    comment='The end\'s second pose: the bear on its feet in the open doorway, a paw on the door.'))

    # the wolf
    out.append(blink('cage_wolf_blink', 'cage_wolf_eyes', 'cage_wolf_eyes_closed', 160))
    out.append(mouth_talk('cage_wolf_mouth_talk', 'cage_wolf_mouth_open', 'cage_wolf_head'))
    out[-1] = out[-1].replace('symbol = "cage_wolf_head"', 'empty = true').replace(
        '{ frame = 5, empty = true }', '{ frame = 5, empty = true }')
    out.append(face('cage_wolf_face', 'cage_wolf_head', 'cage_wolf_blink'))
    c = 'cage_wolf_at_window'
    out.append(clip(c, TALKER,
                    layer(c, 'shape', 'cage_wolf_window', pivot=[545, 300],
                          keys=[key(frame=1), key(frame=73, ease='out'), key(frame=84)],
                          motions=[idle(), talk()]),
                    layer(c, 'lids', keys=[key(frame=1, empty=True), key(frame=40, symbol='cage_wolf_window_blink'),
                                           key(frame=43, empty=True)]),
                    comment='"???": the wolf as the visit first sees it, a shape with yellow eyes in the high window.'))
    out.append(wolf_talker('cage_wolf', comment='The wolf standing, facing right; the part places it.'))
    out.append(wolf_talker('cage_wolf_filing', arm='cage_wolf_arm_file', arm_keys=[
        key(frame=1), key(frame=49, ease='inOut'), key(frame=53, x=-10, y=2, ease='inOut'),
        key(frame=57, x=2, ease='inOut'), key(frame=61, x=-10, y=2, ease='inOut'), key(frame=65, x=2, ease='inOut'),
        key(frame=69, x=-8, y=1, ease='inOut'), key(frame=73, x=0, y=0)],
        comment='The wolf at the bar, the file set to it; it strokes the file as it speaks.'))
    out.append(face('cage_wolf_face_asleep', 'cage_wolf_head', 'cage_wolf_eyes_closed'))
    c = 'cage_wolf_rest'
    out.append(clip(c, TALKER,
                    layer(c, 'tail', 'cage_wolf_tail', pivot=[-34, -110], keys=[key(frame=1, y=76, rotation=30)]),
                    layer(c, 'legs', 'cage_wolf_legs', pivot=[0, 0], keys=[key(frame=1, scaleY=0.3)]),
                    layer(c, 'body', 'cage_wolf_body', pivot=[0, -26], keys=[key(frame=1, y=70)],
                          motions=[breathe()]),
                    layer(c, 'head', 'cage_wolf_face_asleep', pivot=[0, -156],
                          keys=[key(frame=1, y=74, rotation=14), key(frame=73, ease='out'), key(frame=84)],
                          motions=[idle(), talk()]),
                    layer(c, 'arm', 'cage_wolf_arm', pivot=[14, -136], keys=[key(frame=1, y=70, rotation=-20)],
                          motions=[idle()]),
                    comment='The wolf sitting down by the bar at daybreak, its chin on its ruff, eyes shut.'))

    # the end's animation: the bear gets up, draws the bolt and swings the door open
    c = 'cage_end_open'
    out.append(clip(c, 'frames = 60\nlabels = { animStart = 2, animEnd = 58 }\nactions = { 1 = "stop", 60 = "stop" }\n',
                    layer(c, 'sit_body', 'cage_bear_body', pivot=[350, 640],
                          keys=[key(frame=1, empty=True), key(frame=2, symbol='cage_bear_body', ease='inOut'),
                                key(frame=12, y=-14, scaleY=1.04, ease='inOut'),
                                key(frame=20, x=-60, y=-20, alpha=0), key(frame=21, empty=True)]),
                    layer(c, 'sit_arms', 'cage_bear_arms', pivot=[350, 520],
                          keys=[key(frame=1, empty=True), key(frame=2, symbol='cage_bear_arms', ease='inOut'),
                                key(frame=12, y=-16, ease='inOut'), key(frame=20, x=-60, y=-24, alpha=0),
                                key(frame=21, empty=True)]),
                    layer(c, 'sit_head', 'cage_bear_face', pivot=BEAR_NECK,
                          keys=[key(frame=1, empty=True), key(frame=2, symbol='cage_bear_face', ease='inOut'),
                                key(frame=12, y=-18, rotation=-6, ease='inOut'),
                                key(frame=20, x=-70, y=-30, alpha=0), key(frame=21, empty=True)]),
                    layer(c, 'stand_body', 'cage_bear_stand_body', pivot=[207, 636],
                          keys=[key(frame=1, empty=True), key(frame=14, symbol='cage_bear_stand_body', alpha=0,
                                                                 x=60, y=10, ease='out'),
                                key(frame=24, alpha=1, x=0, y=0), key(frame=58, empty=True)]),
                    layer(c, 'stand_head', 'cage_bear_face', pivot=BEAR_NECK,
                          keys=[key(frame=1, empty=True), key(frame=14, symbol='cage_bear_face', alpha=0,
                                                                 x=STAND_DX + 60, y=STAND_DY + 10, ease='out'),
                                key(frame=24, alpha=1, x=STAND_DX, y=STAND_DY, ease='inOut'),
                                key(frame=30, x=STAND_DX + 6, y=STAND_DY + 4, rotation=8, ease='inOut'),
                                key(frame=44, rotation=0, x=STAND_DX, y=STAND_DY), key(frame=58, empty=True)]),
                    layer(c, 'door', pivot=[156, 478],
                          keys=[key(frame=1, empty=True), key(frame=2, symbol='cage_door_shut'),
                                key(frame=30, symbol='cage_door_shut', ease='inOut'),
                                key(frame=34, rotation=-1.5, ease='inOut'),
                                key(frame=38, symbol='cage_door_shut', rotation=0, scaleX=0.6, ease='out'),
                                key(frame=39, symbol='cage_door_open', scaleX=1.25, ease='out'),
                                key(frame=46, scaleX=1), key(frame=58, empty=True)]),
                    layer(c, 'stand_arm', pivot=[160, 490],
                          keys=[key(frame=1, empty=True), key(frame=24, symbol='cage_bear_arms', x=-143, y=-20,
                                                                 alpha=0, ease='out'),
                                key(frame=28, alpha=1), key(frame=36, empty=True),
                                key(frame=38, symbol='cage_bear_stand_arm', rotation=-20, ease='out'),
                                key(frame=46, rotation=0), key(frame=58, empty=True)]),
                    comment='The end, animation 1: the bear gets to its feet, draws back the bolt and swings the\n'
                            'door wide; then its standing pose (robo_2_2) takes over.'))

    # the after: the water comes in, the wolf wades round, the file, the night passing
    c = 'cage_wolf_walker'
    out.append(clip(c, 'frames = 12\nactions = { 12 = "gotoAndPlay:1" }\n',
                    layer(c, 'tail', 'cage_wolf_tail', pivot=[-34, -110],
                          keys=[key(frame=1, rotation=-6, ease='inOut'), key(frame=6, rotation=6, ease='inOut'),
                                key(frame=12, rotation=-6)]),
                    layer(c, 'legs', keys=[key(frame=1, symbol='cage_wolf_legs_walk'),
                                           key(frame=7, symbol='cage_wolf_legs')]),
                    layer(c, 'body', 'cage_wolf_body', keys=[key(frame=1, ease='inOut'), key(frame=6, y=-5,
                                                                                                 ease='inOut'),
                                                             key(frame=12, y=0)]),
                    layer(c, 'head', 'cage_wolf_face', keys=[key(frame=1, ease='inOut'),
                                                             key(frame=6, y=-6, ease='inOut'), key(frame=12, y=0)]),
                    layer(c, 'arm', 'cage_wolf_arm', pivot=[14, -206],
                          keys=[key(frame=1, rotation=10, ease='inOut'), key(frame=6, rotation=-10, ease='inOut'),
                                key(frame=12, rotation=10)]),
                    layer(c, 'ripple', 'cage_after_ripple',
                          keys=[key(frame=1, scale=0.7, alpha=1, ease='out'), key(frame=12, scale=1.3, alpha=0)]),
                    comment='The wolf wading, step by step, in place; the after\'s first animation carries it.'))
    c = 'cage_after_wade'
    out.append(clip(c, 'frames = 64\nlabels = { animStart = 2, animEnd = 62 }\nactions = { 1 = "stop", 64 = "stop" }\n',
                    layer(c, 'wave', keys=[key(frame=1, empty=True), key(frame=2, symbol='cage_after_wave', x=-60,
                                                                         alpha=1, ease='out'),
                                           key(frame=26, x=40, alpha=0), key(frame=27, empty=True)]),
                    layer(c, 'wolf', keys=[key(frame=1, empty=True),
                                           key(frame=8, symbol='cage_wolf_walker', x=60, y=800, ease='inOut'),
                                           key(frame=50, x=575, y=800), key(frame=54, scaleX=-1),
                                           key(frame=62, empty=True)]),
                    comment='The after, animation 1: the water runs in over the floor, and the wolf wades round to\n'
                            'the right of the cage and turns to the bars.'))
    c = 'cage_after_filing'
    out.append(clip(c, 'frames = 52\nlabels = { animStart = 2, animEnd = 50 }\nactions = { 1 = "stop", 52 = "stop" }\n',
                    layer(c, 'rasp', keys=[key(frame=1, empty=True), key(frame=2, symbol='cage_after_rasp', alpha=0),
                                           key(frame=6, alpha=1), key(frame=12, alpha=0), key(frame=18, alpha=1),
                                           key(frame=24, alpha=0), key(frame=30, alpha=1), key(frame=36, alpha=0),
                                           key(frame=42, alpha=1), key(frame=48, alpha=0),
                                           key(frame=50, empty=True)]),
                    layer(c, 'sparks', keys=[key(frame=1, empty=True),
                                             key(frame=2, symbol='cage_after_sparks', y=-10, alpha=1, ease='in'),
                                             key(frame=16, y=20, alpha=0),
                                             key(frame=17, y=-10, alpha=1, ease='in'), key(frame=32, y=20, alpha=0),
                                             key(frame=33, y=-10, alpha=1, ease='in'), key(frame=48, y=20, alpha=0),
                                             key(frame=50, empty=True)]),
                    comment='The after, animation 2: the file bites, iron dust falls; the cutting sound begins.'))
    c = 'cage_after_night'
    out.append(clip(c, 'frames = 76\nlabels = { animStart = 2, animMid = 36, animEnd = 74 }\n'
                       'actions = { 1 = "stop", 76 = "stop" }\n',
                    layer(c, 'dawn', keys=[key(frame=1, empty=True),
                                           key(frame=36, symbol='cage_dawn', alpha=0, ease='inOut'),
                                           key(frame=70, alpha=1)]),
                    layer(c, 'veil', keys=[key(frame=1, empty=True),
                                           key(frame=2, symbol='cage_night_veil', alpha=0, ease='inOut'),
                                           key(frame=30, alpha=0.92), key(frame=40, alpha=0.92, ease='inOut'),
                                           key(frame=70, alpha=0), key(frame=72, empty=True)]),
                    comment='The after, animation 3: the night goes dark and passes; at its middle the wolf lies\n'
                            'down (robo_1_3), and first light comes to the window.'))
    return ''.join(out)


def part_clips():
    out = ['# Stage 18\'s parts, in the bear house of the old zoo: the room behind, the bear,\n'
           '# the bars in front, the near things, the wolf and the protagonist (slot 1), with the\n'
           '# answer layer over all, wide and tall enough for every screen. Written by clips.py.\n']

    def group(name, *symbols, comment=''):
        return clip(name, '', *[layer(name, s.replace('cage_', ''), s) for s in symbols], comment=comment)

    out.append(group('cage_room', 'cage_wall', 'cage_tide', 'cage_window', 'cage_doodle', 'cage_floor',
                     'cage_moonlight', 'cage_inside', 'cage_plinth',
                     comment='The room as the visit finds it: tide lines on the wall, the doodle, the straw.'))
    out.append(group('cage_room_after', 'cage_wall_after', 'cage_window', 'cage_floor', 'cage_moonlight',
                     'cage_inside', 'cage_plinth',
                     comment='The same room years before: no water had come yet, nobody had drawn on the wall.'))
    out.append(group('cage_front', 'cage_frame', 'cage_bar_thin', 'cage_dust', 'cage_door_shut',
                     comment='The front of the cage, its door bolted from inside.'))
    out.append(group('cage_front_open', 'cage_frame', 'cage_bar_thin', 'cage_dust',
                     comment='The front without its door, which the bear\'s poses in the end carry.'))
    out.append(group('cage_front_after', 'cage_frame', 'cage_bar_whole', 'cage_door_shut',
                     comment='The front years before: every bar whole.'))
    out.append(group('cage_near_glow', 'cage_near', 'cage_glow'))

    answer = key(frame=1, y=560)
    hero = layer('X', 'protagonist', 'robo_1', instance='robo_1', keys=[key(frame=1, x=548, y=800)])
    # In the third question the protagonist steps back from the cage, so that its light does not stand
    # against the filed bar and the dust below it.
    hero_back = layer('X', 'protagonist', 'robo_1', instance='robo_1',
                      keys=[key(frame=1, x=570, y=812, scaleX=0.88, scaleY=0.88)])

    def part(name, cls, targets, *layers, comment=''):
        shapes = ''
        if targets is not None:
            shapes = 'shapes = { %s }\n' % ', '.join(
                ['%s = { rect = %s, color = "#ffffff", alpha = 0 }' % (n, val(r)) for n, r in targets] +
                ['layer = { rect = [-100, -700, 840, 1400], color = "#ffffff", alpha = 0 }'])
        ls = [l.replace('[[X.layer]]', '[[%s.layer]]' % name) for l in layers]
        return clip(name, 'class = "%s"\n%s' % (cls, shapes), *ls, comment=comment)

    def L(*a, **k):
        return layer('X', *a, **k)

    out.append(part('cage_part_1', 'STAGE_CAGE_1', [('bear', [270, 380, 170, 262])],
                    L('back', 'cage_room'), L('bear', 'cage_bear_asleep'), L('front', 'cage_front'),
                    L('near', 'cage_near_glow'), hero,
                    L('bear_area', 'bear', instance='_targetArea1'), L('answer', 'layer', instance='_otherArea',
                                                                       keys=[answer]),
                    comment='Question 1: who locked the cage? The bear asleep inside: the bolt is on its side.'))
    out.append(part('cage_part_2', 'STAGE_CAGE_2', [('lines', [0, 596, 148, 104])],
                    L('back', 'cage_room'), L('bear', 'cage_bear', instance='robo_2'), L('front', 'cage_front'),
                    L('near', 'cage_near_glow'), hero,
                    L('lines', 'lines', instance='_targetArea1'), L('answer', 'layer', instance='_otherArea',
                                                                     keys=[answer]),
                    comment='Question 2: why does the bear not go out? The tide lines on the wall outside.'))
    out.append(part('cage_part_3', 'STAGE_CAGE_3', [('bar', [416, 470, 88, 130]), ('dust', [412, 604, 96, 88])],
                    L('back', 'cage_room'), L('bear', 'cage_bear_scared', instance='robo_2'),
                    L('front', 'cage_front'), L('near', 'cage_near_glow'),
                    L('wolf', 'cage_wolf_at_window', instance='robo_3'), hero_back,
                    L('bar', 'bar', instance='_targetArea1'), L('dust', 'dust', instance='_targetArea2'),
                    L('answer', 'layer', instance='_otherArea', keys=[answer]),
                    comment='Question 3: what has the wolf been doing for years? Area 1 the bar worn thin,\n'
                            'area 2 the heap of iron dust below it; the wolf ("???") watches from the window.'))
    out.append(part('cage_part_end', 'STAGE_CAGE_END', None,
                    L('back', 'cage_room'), L('shut', 'cage_bear_behind_door', instance='robo_2_1'),
                    L('open', 'cage_bear_stand', instance='robo_2_2'), L('anim1', 'cage_end_open', instance='_anim1'),
                    L('front', 'cage_front_open'), L('near', 'cage_near_glow'),
                    L('wolf', 'cage_wolf', instance='robo_3', keys=[key(frame=1, x=62, y=800)]), hero,
                    comment='The end: the bear behind its bolted door (robo_2_1) until it opens it (_anim1), then\n'
                            'on its feet in the doorway (robo_2_2); the wolf has come down to the left.'))
    out.append(part('cage_part_after', 'STAGE_CAGE_AFTER', None,
                    L('back', 'cage_room_after'), L('bear', 'cage_bear_scared', instance='robo_2'),
                    L('front', 'cage_front_after'),
                    L('water', 'cage_flood', instance='mc_1'),
                    L('anim1', 'cage_after_wade', instance='_anim1'),
                    L('door_wolf', 'cage_wolf', instance='robo_1_1', keys=[key(frame=1, x=60, y=800)]),
                    L('filing_wolf', 'cage_wolf_filing', instance='robo_1_2',
                      keys=[key(frame=1, x=575, y=800, scaleX=-1)]),
                    L('resting_wolf', 'cage_wolf_rest', instance='robo_1_3',
                      keys=[key(frame=1, x=570, y=800, scaleX=-1)]),
                    L('anim2', 'cage_after_filing', instance='_anim2'),
                    L('anim3', 'cage_after_night', instance='_anim3'),
                    comment='Years before, the night the water first came: the wolf at the door (robo_1_1), the\n'
                            'water (mc_1) and the wade round (_anim1), the wolf at the bar with its file (robo_1_2),\n'
                            'the filing (_anim2), and the night passing (_anim3) while it lies down (robo_1_3).'))
    return ''.join(out)


if __name__ == '__main__':
    for name, text in (('cage.clips.toml', cage_clips()), ('parts.clips.toml', part_clips())):
        with open(os.path.join(HERE, name), 'w', encoding='utf-8') as f:
            f.write(text)
