#!/usr/bin/env python3
"""Writes the city terrain scenes content/scenes/Terrain1.json and Terrain2.json, and the garage's
level-select panel content/resources/UI/LevelSelect.json with one numbered button per lesson.

Each terrain carries the driving scene's set-up (lesson state, start position, vehicle spawner,
HUD with the rule-message banner, mistakes counter, speed-limit sign, blinker buttons and pause
button), the pass, fail and pause dialogs with their loading overlay, the video service with its
outcome dialog, and the career lessons as layouts under "Levels", one per entry of the table
LESSONS below. The table is the only place the number of lessons is written: the game counts a
terrain's layouts when it loads, and the level-select pages are laid out from the same table.
A lesson is a street with corners, laid out piece by piece; the rule pieces are the templates
under content/resources/Rules/. Terrain1 starts its streets north, Terrain2 east with every
corner and blinker mirrored. A table that cannot be played (a lesson without a checkpoint on its
route, whose parking box would never show) is refused and nothing is written.

Run from the repository root after changing the table or the pieces, and commit the output:
    python3 tools/make_terrains.py
"""
import json
import math
import os

# The lessons, easiest first. Pieces: "cp" checkpoint, "stop" stop-sign zone, "light" traffic
# light crossing, ("limit", N) speed-limit sign, ("blink", "left"|"right") blinker zone,
# "wait" wait point, ("turn", "left"|"right") a corner with a checkpoint on it; every lesson ends
# in the parking box.
LESSONS = [
    ["cp"],                                                        # 0 a short drive and park
    ["cp", ("turn", "right"), "cp", ("turn", "left"), "cp"],       # 1 follow the route round corners
    ["cp", "stop", "cp"],                                          # 2 a stop sign
    ["stop", "cp", "stop", "cp"],                                  # 3 two stop signs
    ["cp", "light", "cp"],                                         # 4 a traffic light
    ["light", "cp", "light", "cp"],                                # 5 two crossings
    [("limit", 50), "cp", "cp", ("limit", 30), "cp"],              # 6 speed limits
    [("limit", 50), "cp", ("limit", 30), "stop", "cp"],            # 7 a lower limit, then stop
    ["cp", ("blink", "left"), ("turn", "left"), "cp"],             # 8 the left blinker
    ["cp", ("blink", "right"), ("turn", "right"), "cp"],           # 9 the right blinker
    ["cp", "wait", "cp"],                                          # 10 a wait point
    [("blink", "left"), ("turn", "left"), "cp",
     ("blink", "right"), ("turn", "right"), "cp"],                 # 11 both blinkers
    ["stop", "cp", "wait", "cp"],                                  # 12 stop and wait
    ["cp", "wait", "light", "cp"],                                 # 13 wait, then a light
    [("limit", 50), "light", "cp", ("limit", 30), "stop", "cp"],   # 14 limits, light and stop
    [("blink", "right"), ("turn", "right"), "stop", "cp", "light", "cp"],  # 15 turn, stop, light
    [("limit", 50), "wait", "cp", ("blink", "left"), ("turn", "left"), "cp"],  # 16 limit, wait, turn
    ["stop", "light", "cp", ("blink", "right"), ("turn", "right"), "wait", "cp"],  # 17 four rules
    [("limit", 50), "stop", "cp", "light", ("limit", 30), ("blink", "left"), ("turn", "left"),
     "cp", "wait", "cp"],                                          # 18 a long drive
    [("limit", 50), "cp", "stop", "light", "cp", ("blink", "left"), ("turn", "left"), "wait", "cp",
     ("limit", 30), ("blink", "right"), ("turn", "right"), "stop", "cp"],  # 19 the final test
]

# Street length each piece takes and where its centre lies in it, in metres.
PIECE_LENGTH = {"cp": 20, "stop": 26, "light": 34, "limit": 12, "blink": 22, "wait": 22, "turn": 8}
PIECE_CENTRE = {"cp": 12, "stop": 14, "light": 20, "limit": 6, "blink": 12, "wait": 12, "turn": 8}
# After a corner the street runs straight this long before its next piece.
AFTER_TURN = 8
# The traffic light's own lane: the crossing's right-hand lane lies 2 m right of its centre.
LIGHT_LANE = 2.0
PARKING_AHEAD = 16

TERRAINS = {
    # name: (yaw of the first street, spacing between the lessons' starts, corners mirrored)
    "Terrain1": (0, 40, False),
    "Terrain2": (90, 45, True),
}


def v3(x, y, z):
    return [round(x, 3), round(y, 3), round(z, 3)]


def layout(level, pieces, yaw, spacing, mirror):
    """One lesson: its start marker, route with checkpoints and wait points, zones and parking box."""
    base = f"Levels/Level{level}"
    route_children, zones, checkpoints = [], [], []
    x, z, heading = 0.0, 6.0, 0  # street position and heading in the layout's own space
    number = 0

    def at(ahead, aside=0.0):
        """The point `ahead` metres along the street and `aside` to its right."""
        a = math.radians(heading)
        return (x + math.sin(a) * ahead + math.cos(a) * aside, z + math.cos(a) * ahead - math.sin(a) * aside)

    def place(entry, ahead, aside=0.0, turn=0):
        px, pz = at(ahead, aside)
        entry["position"] = v3(px, 0, pz)
        if heading + turn:
            entry["rotation"] = [0, (heading + turn) % 360, 0]
        return entry

    for piece in pieces:
        kind, arg = (piece if isinstance(piece, tuple) else (piece, None))
        if mirror and arg in ("left", "right"):
            arg = "right" if arg == "left" else "left"
        centre = PIECE_CENTRE[kind]
        if kind in ("cp", "wait", "turn"):
            number += 1
            name = f"Checkpoint{number}"
            # A corner's checkpoint stands across the diagonal the car drives through it.
            turn = 0 if kind != "turn" else (-45 if arg == "left" else 45)
            entry = {"template": "Rules/WaitPoint" if kind == "wait" else "Rules/Checkpoint", "name": name}
            if kind == "wait":
                # The countdown is told on the HUD, where the player reads it.
                entry["components"] = [{"type": "WaitPoint", "countdownText": "@Canvas/WaitCountdown#Text"}]
            route_children.append(place(entry, centre, turn=turn))
            checkpoints.append(f"@{base}/Route/{name}")
        elif kind == "stop":
            zones.append(place({"template": "Rules/StopSignZone", "name": f"StopSign{len(zones)}"}, centre))
        elif kind == "light":
            zones.append(place({"template": "Rules/TrafficLight", "name": f"TrafficLight{len(zones)}"},
                               centre, -LIGHT_LANE))
        elif kind == "limit":
            zones.append(place({"template": "Rules/SpeedLimitSign", "name": f"SpeedLimit{len(zones)}",
                                "components": [{"type": "SpeedLimit", "speedLimit": arg}]}, centre))
        elif kind == "blink":
            zones.append(place({"template": "Rules/BlinkerZone", "name": f"Blinker{len(zones)}",
                                "components": [{"type": "BlinkerArea",
                                                "_blinkerType": "LeftBlinker" if arg == "left" else "RightBlinker"}]},
                               centre))
        x, z = at(PIECE_LENGTH[kind])
        if kind == "turn":
            heading = (heading + (-90 if arg == "left" else 90)) % 360
            x, z = at(AFTER_TURN)
    parking = place({"template": "Rules/ParkingBox", "name": "Parking"}, PARKING_AHEAD)
    route = {
        "name": "Route",
        "components": [{
            "type": "CheckpointManager",
            "_checkpoints": checkpoints,
            "_firstCheckpoint": "res:Rules/Materials/CheckpointFirst",
            "_secondCheckpoint": "res:Rules/Materials/CheckpointSecond",
            "_finalCheckpoint": f"@{base}/Parking",
            "_checkpointArrows": False,
        }],
        "children": route_children,
    }
    across = level * spacing
    position = v3(across, 0, 0) if yaw == 0 else v3(0, 0, -across)
    return {
        "name": f"Level{level}",
        "active": False,
        "position": position,
        "rotation": [0, yaw, 0],
        "children": [
            {"name": "StartPosition", "components": [{"type": "MeshRenderer"}]},
            route,
            {"name": "Zones", "children": zones},
            parking,
        ],
    }


def hud():
    """The driving HUD: rule-message banner, mistakes, speed limit and the two blinker buttons."""
    def rect(**kw):
        return dict({"type": "RectTransform"}, **kw)

    def blinker(name, side, label, x, handler):
        return {
            "name": name, "template": "UI/Button",
            "components": [
                rect(anchorMin=[0.5, 0], anchorMax=[0.5, 0], anchoredPosition=[x, 140], sizeDelta=[180, 120]),
                {"type": "BlinkerButton", "side": side},
                {"type": "Button", "onClick": [
                    {"target": f"@Canvas/DrivingControls/{name}#BlinkerButton", "method": "Press"},
                    {"target": "@Spawner#VehicleSpawner", "method": handler}]},
            ],
            "overrides": {"Label": {"components": [{"type": "Text", "text": label}]}},
        }

    return {
        "name": "Canvas",
        "components": [{"type": "RectTransform"}, {"type": "Canvas", "sortingOrder": 0}],
        "children": [
            {"name": "Feed",
             "components": [
                 rect(anchorMin=[0, 1], anchorMax=[1, 1], pivot=[0.5, 1], anchoredPosition=[0, -20], sizeDelta=[0, 110]),
                 {"type": "AudioSource", "clip": "res:Rules/Sounds/Mistake", "playOnAwake": False},
                 {"type": "MessageDialog", "background": "@Canvas/Feed/Banner", "text": "@Canvas/Feed/Banner/Text#Text"}],
             "children": [{
                 "name": "Banner",
                 "components": [rect(anchorMin=[0.1, 0], anchorMax=[0.9, 1], sizeDelta=[0, 0]),
                                {"type": "Image", "color": "#000000B0", "raycastTarget": False}],
                 "children": [{"name": "Text", "components": [
                     rect(anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[0, 0]),
                     {"type": "Text", "text": "", "fontSize": 40, "raycastTarget": False}]}],
             }]},
            {"name": "Mistakes", "components": [
                rect(anchorMin=[0, 1], anchorMax=[0, 1], pivot=[0, 1], anchoredPosition=[30, -150], sizeDelta=[420, 70]),
                {"type": "Text", "text": "MISTAKES: 0/4", "fontSize": 40, "raycastTarget": False},
                {"type": "MistakesUI", "text": "@Canvas/Mistakes#Text"}]},
            {"name": "WaitCountdown", "active": False, "components": [
                rect(anchorMin=[0.5, 0.5], anchorMax=[0.5, 0.5], anchoredPosition=[0, 160], sizeDelta=[300, 220]),
                {"type": "Text", "text": "", "fontSize": 160, "raycastTarget": False}]},
            {"name": "SpeedLimit", "components": [
                rect(anchorMin=[1, 1], anchorMax=[1, 1], pivot=[1, 1], anchoredPosition=[-30, -150], sizeDelta=[140, 140]),
                {"type": "Text", "text": "30", "fontSize": 64, "raycastTarget": False},
                {"type": "SpeedLimitSet", "speedText": "@Canvas/SpeedLimit#Text"}]},
            driving_controls(blinker),
            button("PauseButton", "II", "@Career#Pause", "ClickPause",
                   rect(anchorMin=[1, 1], anchorMax=[1, 1], pivot=[1, 1], anchoredPosition=[-30, -20], sizeDelta=[110, 110])),
        ],
    }


def driving_controls(blinker):
    """The controls shown while driving: the blinkers and the button that gets out of the car.
    The third-person bridge hides them while the player is on foot."""
    return {
        "name": "DrivingControls",
        "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}],
        "children": [
            blinker("LeftBlinker", 2, "LEFT", -300, "ClickLeftBlinker"),
            blinker("RightBlinker", 1, "RIGHT", 300, "ClickRightBlinker"),
            button("GetOut", "GET OUT", "@ThirdPerson#TPC_Bridge", "GetOutOfCar",
                   {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
                    "anchoredPosition": [30, 30], "sizeDelta": [220, 100]}),
        ],
    }


def third_person():
    """The walking character with its camera and controls, and the bridge that switches between
    walking and driving. A lesson starts on foot beside the car; "GET IN" drives."""
    base = "@ThirdPerson/TPCObject"
    return {
        "name": "ThirdPerson",
        "components": [{"type": "TPC_Bridge", "TPCObject": base, "drivingCanvas": "@Canvas/DrivingControls",
                        "character": base + "/Character", "exitCarButton": "@Canvas/DrivingControls/GetOut"}],
        "children": [{
            "name": "TPCObject",
            "children": [
                {"name": "Character", "tag": "Player",
                 "components": [{"type": "MeshRenderer"},
                                {"type": "CapsuleCollider", "center": [0, 0.9, 0], "radius": 0.35, "height": 1.8},
                                {"type": "Animator", "defaultState": "Idle", "states": [
                                    {"name": "Idle", "length": 2, "loop": True},
                                    {"name": "Walk", "length": 1, "loop": True}]}]},
                {"name": "Camera", "position": [0, 2.5, -4], "components": [{"type": "Camera"}]},
                {"name": "Controls",
                 "components": [{"type": "RectTransform"}, {"type": "Canvas", "sortingOrder": 1}],
                 "children": [button("GetIn", "GET IN", "@ThirdPerson#TPC_Bridge", "GetInCar",
                                     {"type": "RectTransform", "anchorMin": [1, 0], "anchorMax": [1, 0], "pivot": [1, 0],
                                      "anchoredPosition": [-30, 30], "sizeDelta": [220, 100]}),
                              # Over the HUD's own pause button, which the character's controls cover.
                              button("PauseButton", "II", "@Career#Pause", "ClickPauseTPC",
                                     {"type": "RectTransform", "anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1],
                                      "anchoredPosition": [-30, -20], "sizeDelta": [110, 110]})]},
            ],
        }],
    }


def world(level_object):
    """World (x, z) of every placed piece of a lesson layout, its start included."""
    px, _, pz = level_object["position"]
    a = math.radians(level_object["rotation"][1])
    points = [(px, pz)]

    def visit(entry):
        if "position" in entry:
            x, _, z = entry["position"]
            points.append((px + x * math.cos(a) + z * math.sin(a), pz - x * math.sin(a) + z * math.cos(a)))
        for child in entry.get("children", []):
            visit(child)

    for child in level_object["children"]:
        visit(child)
    return points


# The ring road round the lessons: how far outside the furthest piece its outer lane runs, the
# lane spacing, how much each corner is cut, and the cars per lane.
RING_MARGIN = 30.0
RING_LANE_GAP = 6.0
RING_CORNER_CUT = 8.0
RING_TRAFFIC = 12
TRAFFIC_CARS = ["Traffic/TrafficCar1", "Traffic/TrafficCar2", "Traffic/TrafficCar3"]
# Sidewalk stretches beside the outer lane (fraction along the south and north sides), their
# length, how far outside the lane they run, and the walkers on each.
SIDEWALKS = [("south", 0.2), ("south", 0.6), ("north", 0.35), ("north", 0.8)]
SIDEWALK_LENGTH = 50.0
SIDEWALK_OFFSET = 5.0
WALKERS_PER_SIDEWALK = 2


# Pedestrian crossings over the ring road, on its west and east sides (fraction along them):
# a light cycle holds the cars at a stop area before the zebra while the walkers cross, and the
# walkers at the kerbs while the cars pass. Distances in metres from a lane's centre line.
CROSSINGS = [("west", 0.5), ("east", 0.8)]
CROSSING_CAR_STOP = 5.0
CROSSING_KERB = 4.0
CROSSING_WALK_END = 6.0
WALKERS_PER_CROSSING = 2


def crossing(name, outer_x, inner_x, z, outward, outer_dir, inner_dir):
    """A crossing over the two lanes at `z`: the lanes run along z at `outer_x` and `inner_x`
    (`outward` is the side the outer lane's kerb faces, -1 west, +1 east; `*_dir` the lanes'
    directions of travel along z). The light group's red pair holds the cars (stop areas on each
    lane before the zebra), its green pair the walkers (stop areas on each kerb)."""
    def zone(zone_name, tag, x, zz, size):
        return {"name": zone_name, "tag": tag, "position": v3(x, 1, zz),
                "components": [{"type": "BoxCollider", "isTrigger": True, "size": size}]}

    lights = [{"name": f"Lights{k}", "position": v3(outer_x if k % 2 == 0 else inner_x, 0, z)} for k in range(4)]
    children = lights + [
        zone("CarStop0", "StopArea", outer_x, z - outer_dir * CROSSING_CAR_STOP, [3.5, 2, 2]),
        zone("CarStop1", "StopArea", inner_x, z - inner_dir * CROSSING_CAR_STOP, [3.5, 2, 2]),
        zone("WalkerCurb2", "StopAreaCharacter", outer_x + outward * CROSSING_KERB, z + 0.5, [1, 2, 3]),
        zone("WalkerCurb3", "StopAreaCharacter", inner_x - outward * CROSSING_KERB, z + 0.5, [1, 2, 3]),
    ] + [{"name": f"WalkerCC{k}", "position": v3(outer_x if k % 2 == 0 else inner_x, 0, z)} for k in range(4)]
    # Over and back a metre to the side, so walkers going opposite ways pass each other.
    out, inside = outer_x + outward * CROSSING_WALK_END, inner_x - outward * CROSSING_WALK_END
    walk = [v3(out, 0, z), v3(inside, 0, z), v3(inside, 0, z + 1), v3(out, 0, z + 1)]
    return {"name": name, "components": [{"type": "SemaphoreManager"}, {"type": "WaypointPath", "loop": True, "points": walk}],
            "children": children}


def ring(min_x, min_z, max_x, max_z, inset, clockwise):
    """A looped lane round the box, `inset` metres inside it, corners cut."""
    x0, z0, x1, z1 = min_x + inset, min_z + inset, max_x - inset, max_z - inset
    c = RING_CORNER_CUT
    points = [(x0 + c, z0), (x1 - c, z0), (x1, z0 + c), (x1, z1 - c), (x1 - c, z1), (x0 + c, z1), (x0, z1 - c),
              (x0, z0 + c)]
    if clockwise:
        points.reverse()
    return [v3(x, 0, z) for x, z in points]


def traffic(levels):
    """Cars on the two lanes of a ring road round every lesson, so they never meet a lesson's
    route, and pedestrians on the sidewalks beside it."""
    points = [p for level_object in levels for p in world(level_object)]
    min_x = min(x for x, _ in points) - RING_MARGIN
    max_x = max(x for x, _ in points) + RING_MARGIN
    min_z = min(z for _, z in points) - RING_MARGIN
    max_z = max(z for _, z in points) + RING_MARGIN
    lanes = [
        {"name": "OuterLane", "components": [{"type": "WaypointPath", "loop": True,
                                              "points": ring(min_x, min_z, max_x, max_z, 0.0, False)}]},
        {"name": "InnerLane", "components": [{"type": "WaypointPath", "loop": True,
                                              "points": ring(min_x, min_z, max_x, max_z, RING_LANE_GAP, True)}]},
    ]
    sidewalks, walkers = [], []
    for k, (side, along) in enumerate(SIDEWALKS):
        x = min_x + (max_x - min_x) * along
        z = min_z - SIDEWALK_OFFSET if side == "south" else max_z + SIDEWALK_OFFSET
        out = 1.0 if side == "north" else -1.0
        # Along the kerb and back a metre further out: a walk up and down the block.
        walk = [v3(x, 0, z), v3(x + SIDEWALK_LENGTH, 0, z), v3(x + SIDEWALK_LENGTH, 0, z + out),
                v3(x, 0, z + out)]
        name = f"Sidewalk{k}"
        sidewalks.append({"name": name, "components": [{"type": "WaypointPath", "loop": True, "points": walk}]})
        for w in range(WALKERS_PER_SIDEWALK):
            walkers.append({"template": "Traffic/Pedestrian", "name": f"Pedestrian{k * WALKERS_PER_SIDEWALK + w}",
                            "components": [{"type": "WaypointMover", "pathContainer": f"@Traffic/Sidewalks/{name}#WaypointPath",
                                            "startPoint": 2 * w}]})
    crossings = []
    for k, (side, along) in enumerate(CROSSINGS):
        z = min_z + (max_z - min_z) * along
        name = f"Crossing{k}"
        # The outer lane runs round the box anticlockwise seen from above (north on the east
        # side, south on the west side), the inner one the other way.
        if side == "west":
            crossings.append(crossing(name, min_x, min_x + RING_LANE_GAP, z, -1.0, -1.0, 1.0))
        else:
            crossings.append(crossing(name, max_x, max_x - RING_LANE_GAP, z, 1.0, 1.0, -1.0))
        for w in range(WALKERS_PER_CROSSING):
            walkers.append({"template": "Traffic/Pedestrian", "name": f"Crosser{k * WALKERS_PER_CROSSING + w}",
                            "components": [{"type": "WaypointMover", "pathContainer": f"@Traffic/Crossings/{name}#WaypointPath",
                                            "startPoint": 2 * w}]})
    return {
        "name": "Traffic",
        "children": [
            {"name": "Lanes", "children": lanes},
            {"name": "Cars", "components": [{"type": "TrafficSpawnner", "_traffic": RING_TRAFFIC,
                                             "_pathList": [f"@Traffic/Lanes/{lane['name']}#WaypointPath" for lane in lanes],
                                             "_preafabList": ["res:" + car for car in TRAFFIC_CARS]}]},
            {"name": "Sidewalks", "children": sidewalks},
            {"name": "Crossings", "children": crossings},
            {"name": "Pedestrians", "children": walkers},
        ],
    }


def button(name, label, target, method, transform, **extra):
    """A UI/Button bound to one handler."""
    entry = {
        "name": name, "template": "UI/Button",
        "components": [transform, {"type": "Button", "onClick": [{"target": target, "method": method}]}],
        "overrides": {"Label": {"components": [{"type": "Text", "text": label}]}},
    }
    entry.update(extra)
    return entry


def dialog_button(name, label, target, method, x, **extra):
    return button(name, label, target, method,
                  {"type": "RectTransform", "anchoredPosition": [x, -180], "sizeDelta": [300, 90]}, **extra)


def dialog(name, title, children):
    """A modal dialog: its shade, clear to the eye, reaches past the panel over the whole screen,
    so nothing under the dialog takes a tap while it is shown."""
    shade = {"name": "Shade", "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [SHADE_REACH, SHADE_REACH]},
        {"type": "Image", "color": "#00000000"}]}
    return {"name": name, "template": "UI/Dialog",
            "overrides": {"Text": {"components": [{"type": "Text", "text": title}]}},
            "children": [shade] + children}


# How far a dialog's shade reaches past its panel on each axis: more than any screen.
SHADE_REACH = 4000


# The loading tips: picture k goes with text k.
LOADING_TIPS = [
    ("Loading/CityStreets", "Signal before every turn: the blinker zones are watching."),
    ("Loading/ParkingBox", "Park slowly: the lesson ends when the car stands still in the box."),
    ("Loading/TrafficLight", "Wait for a fresh green before you cross."),
]


def loading_overlay(name, sorting):
    """A full-screen loading overlay with a tip and a turning wheel."""
    path = "@" + name
    return {
        "name": name,
        "components": [
            {"type": "RectTransform"}, {"type": "Canvas", "sortingOrder": sorting},
            {"type": "Image", "color": "#000000FF"},
            {"type": "LoadingMessages", "image": path + "/Picture#Image", "message": path + "/Message#Text",
             "images": ["res:" + picture for picture, _ in LOADING_TIPS],
             "messages": [text for _, text in LOADING_TIPS]},
        ],
        "children": [
            {"name": "Picture", "components": [
                {"type": "RectTransform", "anchoredPosition": [0, 160], "sizeDelta": [1024, 512]},
                {"type": "Image", "raycastTarget": False}]},
            {"name": "Message", "components": [
                {"type": "RectTransform", "anchoredPosition": [0, -200], "sizeDelta": [1400, 100]},
                {"type": "Text", "text": "", "fontSize": 40, "raycastTarget": False}]},
            {"name": "Text", "components": [
                {"type": "RectTransform", "anchoredPosition": [0, -320], "sizeDelta": [800, 100]},
                {"type": "Text", "text": "LOADING...", "fontSize": 56, "raycastTarget": False}]},
            {"name": "Wheel", "components": [
                {"type": "RectTransform", "anchorMin": [1, 0], "anchorMax": [1, 0], "anchoredPosition": [-120, 120],
                 "sizeDelta": [120, 120]},
                {"type": "Image", "color": "#FFFFFFFF", "raycastTarget": False},
                {"type": "LoadingWheel"}]},
        ],
    }


def garage_dialog_texts():
    """The dialog texts of the garage, so the video outcomes read the same in every scene."""
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "scenes")
    with open(os.path.join(root, "Garage.json")) as f:
        garage = json.load(f)
    for obj in garage["objects"]:
        for component in obj.get("components", []):
            if component.get("type") == "Dialogs":
                return component["content"]
    raise SystemExit("Garage.json has no Dialogs texts")


def career():
    """The career flow's services: the pass, fail and pause dialogs, the video service, the
    interstitial hook and the message dialog that tells a video's outcome."""
    return {
        "name": "Career",
        "components": [
            {"type": "RewardedVideoAds"},
            {"type": "AdsManager"},
            {"type": "Dialogs", "dialogCanvas": "@MessageCanvas", "dialog": "@MessageCanvas/Dialog",
             "text": "@MessageCanvas/Dialog/Text#Text", "rateDialog": "@MessageCanvas/RateDialog",
             "rateNoDialog": "@MessageCanvas/RateNoDialog", "loadingGame": "@Loading",
             "content": garage_dialog_texts()},
            {"type": "LevelPassed", "dialog": "@Dialogs/PassDialog", "loading": "@Loading",
             "moneyWon": "@Dialogs/PassDialog/Money#Text", "doubleButton": "@Dialogs/PassDialog/DoubleMoney"},
            {"type": "LevelFailed", "dialog": "@Dialogs/FailDialog", "loading": "@Loading",
             "title": "@Dialogs/FailDialog/Text#Text", "mistakesTitle": "LESSON FAILED: TOO MANY MISTAKES",
             "collisionTitle": "LESSON FAILED: YOU HIT A CAR"},
            {"type": "Pause", "dialog": "@Dialogs/PauseDialog", "loading": "@Loading"},
        ],
    }


def dialogs():
    """The pass, fail and pause dialogs over the HUD."""
    passed, failed, paused = "@Career#LevelPassed", "@Career#LevelFailed", "@Career#Pause"
    # The double button goes when no video can double the reward; it looks when the dialog opens,
    # so the dialog starts hidden.
    double_money = dialog_button("DoubleMoney", "DOUBLE IT", passed, "ClickDoubleMoneyLevel", -340)
    double_money["components"].append({"type": "HideDoubleMoneyButton"})
    return {
        "name": "Dialogs",
        "components": [{"type": "RectTransform"}, {"type": "Canvas", "sortingOrder": 5}],
        "children": [
            dict(dialog("PassDialog", "LESSON PASSED!", [
                {"name": "Money", "components": [
                    {"type": "RectTransform", "anchoredPosition": [0, -40], "sizeDelta": [600, 90]},
                    {"type": "Text", "text": "300", "fontSize": 64, "raycastTarget": False}]},
                double_money,
                dialog_button("Next", "NEXT", passed, "ClickNextLevel", 0),
                dialog_button("Exit", "EXIT", passed, "ClickExit", 340),
            ]), active=False),
            dialog("FailDialog", "LESSON FAILED: TOO MANY MISTAKES", [
                dialog_button("Restart", "RESTART", failed, "ClickRestart", -220),
                dialog_button("Exit", "EXIT", failed, "ClickExit", 220),
            ]),
            dialog("PauseDialog", "PAUSED", [
                dialog_button("Resume", "RESUME", paused, "ClickResume", -220),
                dialog_button("Exit", "EXIT", paused, "ClickExit", 220),
            ]),
        ],
    }


def message_canvas():
    """The message dialog the video service tells its outcomes in."""
    return {
        "name": "MessageCanvas", "active": False,
        "components": [{"type": "RectTransform"}, {"type": "Canvas", "sortingOrder": 10},
                       {"type": "Image", "color": "#00000099"}],
        "children": [
            dialog("Dialog", "", [dialog_button("OK", "OK", "@Career#Dialogs", "ClickOK", 0)]),
            {"name": "RateDialog", "active": False},
            {"name": "RateNoDialog", "active": False},
        ],
    }


def terrain(name, yaw, spacing, mirror):
    levels = [layout(k, pieces, yaw, spacing, mirror) for k, pieces in enumerate(LESSONS)]
    return {"objects": [
        # The drive opens in slow motion while the player walks to the car: 1 s after the start,
        # half speed for 5 s of real time.
        {"name": "Lesson", "components": [{"type": "StaticHelper"}, {"type": "Infractions"},
                                          {"type": "SlowMotionController"},
                                          {"type": "ApplyingSlowMotion", "identifier": "SceneStart"}]},
        {"name": "SceneStart"},
        {"name": "SceneInterface", "components": [{"type": "SceneInterface", "startPosition": "@SceneStart"}]},
        free_drive_challenges(name, yaw, spacing, mirror),
        free_drive_crates(yaw, spacing),
        {"name": "Levels",
         "components": [{"type": "LevelsManager", "SceneInterface": "@SceneInterface#SceneInterface",
                         "challenges": "@Challenges", "crates": "@Crates"}],
         "children": levels},
        {"name": "Spawner", "components": [{"type": "VehicleSpawner"}]},
        third_person(),
        traffic(levels),
        {"template": "Catalogue/WrapRegistry"},
        career(),
        hud(),
        dialogs(),
        message_canvas(),
        challenge_hud(),
        loading_overlay("Loading", 20),
    ]}


# Free-drive challenges: each runs along the street of a career lesson, through the lesson's
# checkpoints to its parking box, from a start zone at the street's start. Per terrain: the
# lessons used and the designers' tier rewards (money, gold, experience of tiers 1 to 3, before
# the bonus multiplier).
CHALLENGES = {
    "Terrain1": [(1, (100, 75, 50), (2, 1, 0), (10, 6, 3)),
                 (9, (120, 90, 60), (2, 1, 0), (12, 8, 4)),
                 (18, (200, 150, 100), (4, 2, 1), (20, 12, 6))],
    "Terrain2": [(11, (120, 90, 60), (2, 1, 0), (12, 8, 4)),
                 (15, (150, 110, 75), (3, 1, 0), (15, 10, 5)),
                 (19, (250, 180, 120), (5, 2, 1), (25, 15, 8))],
}
# A challenge's start zone lies this far along its street from the lesson's start marker.
CHALLENGE_ZONE_AHEAD = 4
# The reference speed of the tier-1 time, in metres a second over the straight lines between the
# checkpoints (tier 1 = their length / this speed, tier 2 = 1.5 times that): 27 km/h, which a
# run from a standstill through the route's corners at 40 km/h makes in every challenge.
CHALLENGE_REFERENCE_SPEED = 7.5
# Crate points: on the streets of these lessons, this far from their start markers.
CRATE_LESSONS = [2, 4, 6, 12, 16]
CRATE_AHEAD = 10


def lesson_to_world(level, yaw, spacing, local):
    """A point of lesson `level`'s layout space in the terrain's world space."""
    across = level * spacing
    ox, oz = (across, 0.0) if yaw == 0 else (0.0, -across)
    a = math.radians(yaw)
    x, z = local
    return (ox + x * math.cos(a) + z * math.sin(a), oz - x * math.sin(a) + z * math.cos(a))


def lesson_route_points(level, yaw, spacing, mirror):
    """World points of a lesson's route: its checkpoints in order, then its parking box."""
    built = layout(level, LESSONS[level], yaw, spacing, mirror)
    parts = {child["name"]: child for child in built["children"]}
    points = [child["position"] for child in parts["Route"]["children"]] + [parts["Parking"]["position"]]
    return [lesson_to_world(level, yaw, spacing, (p[0], p[2])) for p in points]


def free_drive_challenges(terrain_name, yaw, spacing, mirror):
    """The "Challenges" group: one start zone per challenge, its checkpoints as its children."""
    zones = []
    for number, (level, money, gold, xp) in enumerate(CHALLENGES[terrain_name]):
        name = f"Challenge{number}"
        zx, zz = lesson_to_world(level, yaw, spacing, (0.0, CHALLENGE_ZONE_AHEAD))
        checkpoints = [{
            "template": "Challenges/Checkpoint", "name": f"Checkpoint{k}",
            "position": v3(px - zx, 0, pz - zz),
            "components": [{"type": "Checkpoint", "LevelController": f"@Challenges/{name}#LevelController"}],
        } for k, (px, pz) in enumerate(lesson_route_points(level, yaw, spacing, mirror))]
        zones.append({
            "template": "Challenges/StartZone", "name": name, "position": v3(zx, 0, zz),
            "components": [{"type": "LevelController", "speedToCoverLevel": CHALLENGE_REFERENCE_SPEED,
                            "money1": money[0], "money2": money[1], "money3": money[2],
                            "gold1": gold[0], "gold2": gold[1], "gold3": gold[2],
                            "xp1": xp[0], "xp2": xp[1], "xp3": xp[2]}],
            "children": checkpoints,
        })
    return {"name": "Challenges", "children": zones}


def free_drive_crates(yaw, spacing):
    """The "Crates" group: the points crates may stand on."""
    points = []
    for k, level in enumerate(CRATE_LESSONS):
        x, z = lesson_to_world(level, yaw, spacing, (0.0, CRATE_AHEAD))
        points.append({"name": f"Point{k}", "position": v3(x, 0, z), "rotation": [0, yaw, 0]})
    return {"name": "Crates",
            "components": [{"type": "Crates", "cratePrefab": "res:Challenges/Crate", "maxCrates": 3}],
            "children": points}


def challenge_hud():
    """The challenge and crate display: information, countdown, timer and result panels and the
    crate popup, over the driving HUD and under the lesson dialogs."""
    hud_path = "@ChallengeHud"
    display = hud_path + "#LevelInterface"

    def label(name, value, y, x=0, font=40, width=700):
        return {"name": name, "components": [
            {"type": "RectTransform", "anchoredPosition": [x, y], "sizeDelta": [width, 64]},
            {"type": "Text", "text": value, "fontSize": font, "raycastTarget": False}]}

    def panel(name, title, children, y=0, height=560):
        return {"name": name, "active": False,
                "components": [{"type": "RectTransform", "anchoredPosition": [0, y], "sizeDelta": [1000, height]},
                               {"type": "Image", "color": "#0F1620E0"}],
                "children": [label("Title", title, height / 2 - 60, font=52)] + children}

    def tier(k, y):
        return [label(f"Tier{k}", f"TIER {k}", y, x=-330, width=300),
                label(f"Money{k}", "", y, x=200, width=520)]

    return {
        "name": "ChallengeHud",
        "components": [
            {"type": "RectTransform"}, {"type": "Canvas", "sortingOrder": 2},
            {"type": "LevelInterface",
             "materialCheckpoint": "res:Rules/Materials/CheckpointFirst",
             "materialCheckpointNext": "res:Rules/Materials/CheckpointSecond",
             "levelInfo": hud_path + "/LevelInfo", "levelStarted": hud_path + "/LevelStarted",
             "levelTimer": hud_path + "/LevelTimer", "levelCompleted": hud_path + "/LevelCompleted",
             "timeText1": hud_path + "/LevelInfo/Time1#Text", "timeText2": hud_path + "/LevelInfo/Time2#Text",
             "moneyText1": hud_path + "/LevelInfo/Money1#Text", "moneyText2": hud_path + "/LevelInfo/Money2#Text",
             "moneyText3": hud_path + "/LevelInfo/Money3#Text",
             "countdownText": hud_path + "/LevelStarted/Countdown#Text",
             "timerText": hud_path + "/LevelTimer/Timer#Text",
             "yourTime": hud_path + "/LevelCompleted/YourTime#Text",
             "completedMoney": hud_path + "/LevelCompleted/Money#Text",
             "completedGold": hud_path + "/LevelCompleted/Gold#Text",
             "completedXP": hud_path + "/LevelCompleted/XP#Text",
             "crateHolder": hud_path + "/CratePopup",
             "crateMoneyText": hud_path + "/CratePopup/Money#Text",
             "crateGoldText": hud_path + "/CratePopup/Gold#Text",
             "crateXPText": hud_path + "/CratePopup/XP#Text",
             "doubleChallengeButton": hud_path + "/LevelCompleted/DoubleMoney",
             "doubleCrateButton": hud_path + "/CratePopup/DoubleMoney"},
        ],
        "children": [
            panel("LevelInfo", "CHALLENGE", [
                label("Time1Label", "TIER 1 UNDER", 150, x=-250, width=400), label("Time1", "", 150, x=250, width=400),
                label("Time2Label", "TIER 2 UNDER", 90, x=-250, width=400), label("Time2", "", 90, x=250, width=400),
                *tier(1, 20), *tier(2, -40), *tier(3, -100),
                dialog_button("Play", "PLAY", display, "ClickPlay", 0),
            ]),
            panel("LevelStarted", "GET READY", [
                label("Countdown", "", 0, font=160, width=400),
                dialog_button("Cancel", "CANCEL", display, "ClickCancelStart", 0),
            ], height=480),
            {"name": "LevelTimer", "active": False,
             "components": [{"type": "RectTransform", "anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1],
                             "anchoredPosition": [0, -150], "sizeDelta": [600, 200]}],
             "children": [
                 label("Timer", "00:00:00", 40, font=72, width=600),
                 button("GiveUp", "GIVE UP", display, "ClickCancelLevelInProgress",
                        {"type": "RectTransform", "anchoredPosition": [0, -60], "sizeDelta": [260, 80]}),
             ]},
            panel("LevelCompleted", "CHALLENGE COMPLETED", [
                label("YourTimeLabel", "YOUR TIME", 150, x=-250, width=400), label("YourTime", "", 150, x=250, width=400),
                label("MoneyLabel", "MONEY", 80, x=-250, width=400), label("Money", "0", 80, x=250, width=400),
                label("GoldLabel", "GOLD", 20, x=-250, width=400), label("Gold", "0", 20, x=250, width=400),
                label("XPLabel", "XP", -40, x=-250, width=400), label("XP", "0", -40, x=250, width=400),
                dialog_button("DoubleMoney", "DOUBLE IT", display, "ClicDoubleMoneyChallenge", -220),
                dialog_button("OK", "OK", display, "ClickOK", 220),
            ]),
            panel("CratePopup", "CRATE!", [
                label("MoneyLabel", "MONEY", 80, x=-250, width=400), label("Money", "", 80, x=250, width=400),
                label("GoldLabel", "GOLD", 20, x=-250, width=400), label("Gold", "", 20, x=250, width=400),
                label("XPLabel", "XP", -40, x=-250, width=400), label("XP", "", -40, x=250, width=400),
                dialog_button("DoubleMoney", "DOUBLE IT", display, "ClickDoubleMoneyCrate", -220),
                dialog_button("OK", "OK", display, "ClickCrateOK", 220),
            ]),
        ],
    }


# The garage's level-select panel: pages of LEVELS_PER_PAGE numbered buttons (the pages' own
# fixed count, LevelUIController::levelsPerPage), rows PAGE_ROW apart centred on the panel, the
# buttons BUTTON_STEP apart centred on their row; the designers' colours of a locked and an
# unlocked level.
LEVELS_PER_PAGE = 5
PAGE_ROW = 160
BUTTON_STEP = 280
LOCKED_COLOUR = "#5A5F66FF"
UNLOCKED_COLOUR = "#2E9E4FFF"


def level_select():
    """The level-select panel with a button per lesson, numbered from 1; the garage adds its back button."""
    pages = (len(LESSONS) + LEVELS_PER_PAGE - 1) // LEVELS_PER_PAGE
    children = []
    for page in range(pages):
        first = page * LEVELS_PER_PAGE
        buttons = [{
            "name": f"Level{k + 1}",
            "template": "UI/Button",
            "components": [{"type": "RectTransform",
                            "anchoredPosition": [k * BUTTON_STEP - (LEVELS_PER_PAGE - 1) * BUTTON_STEP // 2, 0],
                            "sizeDelta": [200, 120]}],
            "overrides": {"Label": {"components": [{"type": "Text", "text": str(first + k + 1)}]}},
        } for k in range(min(LEVELS_PER_PAGE, len(LESSONS) - first))]
        children.append({
            "name": f"Page{page}",
            "components": [
                {"type": "RectTransform", "anchoredPosition": [0, (pages - 1) * PAGE_ROW // 2 - page * PAGE_ROW],
                 "sizeDelta": [1500, 140]},
                {"type": "LevelUIController", "levelPage": page, "lockedColor": LOCKED_COLOUR,
                 "unlockedColor": UNLOCKED_COLOUR},
            ],
            "children": buttons,
        })
    return {"name": "LevelSelect", "template": "UI/Panel",
            "overrides": {"Title": {"components": [{"type": "Text", "text": "DRIVING LESSONS"}]}},
            "children": children}


def unplayable():
    """Why the tables cannot be played, one line each; empty when they can."""
    faults = []
    if not LESSONS:
        faults.append("LESSONS has no lesson")
    for level, pieces in enumerate(LESSONS):
        kinds = [piece[0] if isinstance(piece, tuple) else piece for piece in pieces]
        if not any(kind in ("cp", "wait", "turn") for kind in kinds):
            faults.append(f"lesson {level} {pieces} has no checkpoint on its route, so its parking box never shows "
                          f"(add a \"cp\", \"wait\" or (\"turn\", ...) piece)")
    for terrain_name, challenges in CHALLENGES.items():
        for number, challenge in enumerate(challenges):
            if not 0 <= challenge[0] < len(LESSONS):
                faults.append(f"challenge {number} of {terrain_name} runs along lesson {challenge[0]}, "
                              f"which LESSONS does not have")
    for level in CRATE_LESSONS:
        if not 0 <= level < len(LESSONS):
            faults.append(f"crate points stand on lesson {level}, which LESSONS does not have")
    return faults


def main(content=None):
    """Writes the scenes and the panel into the folder `content` (the repository's content/ by default)."""
    faults = unplayable()
    if faults:
        raise SystemExit("make_terrains: nothing written, the lessons cannot be played:\n  " + "\n  ".join(faults))
    content = content or os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content")
    outputs = {os.path.join("scenes", name + ".json"): terrain(name, yaw, spacing, mirror)
               for name, (yaw, spacing, mirror) in TERRAINS.items()}
    outputs[os.path.join("resources", "UI", "LevelSelect.json")] = level_select()
    for path, document in outputs.items():
        os.makedirs(os.path.dirname(os.path.join(content, path)), exist_ok=True)
        with open(os.path.join(content, path), "w") as f:
            json.dump(document, f, indent=1)
            f.write("\n")


if __name__ == "__main__":
    main()
