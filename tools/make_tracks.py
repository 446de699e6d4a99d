#!/usr/bin/env python3
"""Writes the track scenes content/scenes/Track<N>.json and Track<N>_Reverse.json.

A track scene is what a track card of the garage loads: the driving scene's set-up (start
position, vehicle spawner) with the player's vehicle, a pause button and dialog that lead back
to the garage, and the loading card over it, which tells the card's mode, the track, its place
targets and awards and the best result, until the player drives off. The finish line at the
far end carries the run of the card's mode (time attack, drift, battle or training) with its
HUD and its result screen, whose button leads back to the garage. The reverse variant starts
at the far end facing back and finishes at the near end.

Run from the repository root after changing the table, and commit the output:
    python3 tools/make_tracks.py
"""
import json
import os

from make_race_maps import rect, text
from make_terrains import button, dialog, dialog_button, loading_overlay

# Track number from 1 -> (length of its straight, in metres). A time attack runs its whole length.
TRACKS = {1: 2400, 2: 900}


def place_rows():
    rows = []
    for k, (place, y) in enumerate((("1ST", 60), ("2ND", -10), ("3RD", -80))):
        prefix = ("First", "Second", "Third")[k]
        rows += [text(f"{prefix}Label", place, (-360, y), (200, 60)),
                 text(f"{prefix}PointsOrTime", "", (-40, y), (400, 60)),
                 text(f"{prefix}Award", "", (320, y), (300, 60))]
    return rows


def loading_card():
    """The loading card over the track, with its button to drive off."""
    card = "@LoadingCard"
    return {
        "name": "LoadingCard",
        "components": [
            {"type": "RectTransform"}, {"type": "Canvas", "sortingOrder": 15},
            {"type": "Image", "color": "#000000F0"},
            {"type": "LoadingGameScreen",
             "titleMode": card + "/TitleMode#Text", "titleMap": card + "/TitleMap#Text",
             "bgPanel": card + "/Background#Image",
             "backgroundImage": [f"res:Loading/Track{n}" for n in sorted(TRACKS)],
             "mapInfoBox": card + "/MapInfo", "bestResultBox": card + "/BestResult",
             "bestResult": card + "/BestResult/Value#Text", "battleBox": card + "/Battle",
             "firstPlacePointsOrTime": card + "/MapInfo/FirstPointsOrTime#Text",
             "secondPlacePointsOrTime": card + "/MapInfo/SecondPointsOrTime#Text",
             "thirdPlacePointsOrTime": card + "/MapInfo/ThirdPointsOrTime#Text",
             "firstPlaceAward": card + "/MapInfo/FirstAward#Text",
             "secondPlaceAward": card + "/MapInfo/SecondAward#Text",
             "thirdPlaceAward": card + "/MapInfo/ThirdAward#Text"},
        ],
        "children": [
            {"name": "Background", "components": [rect((0, 220), (1024, 400)), {"type": "Image", "raycastTarget": False}]},
            text("TitleMode", "", (0, 460), (1000, 90), 64),
            text("TitleMap", "", (0, 370), (1000, 80), 52),
            {"name": "MapInfo", "components": [rect((0, -100), (1000, 260))], "children": place_rows()},
            {"name": "BestResult", "active": False, "components": [rect((0, -270), (800, 70))],
             "children": [text("Label", "BEST", (-200, 0), (300, 60)), text("Value", "", (150, 0), (400, 60))]},
            {"name": "Battle", "active": False, "components": [rect((0, -330), (800, 60))],
             "children": [text("Label", "BEAT YOUR RIVALS' POINTS", (0, 0), (800, 60), 36)]},
            {"name": "Drive", "template": "UI/Button",
             "components": [rect((0, -440), (360, 100)),
                            {"type": "Button", "onClick": [{"target": card, "method": "SetActive", "arg": False}]}],
             "overrides": {"Label": {"components": [{"type": "Text", "text": "DRIVE"}]}}},
        ],
    }


def finish_line(length, reverse):
    """The finish line at the far end of the drive, with the run of the card's mode on it."""
    result = "@Result"
    return {"name": "Finish", "position": [0, 0, 0 if reverse else length],
            "components": [
                {"type": "BoxCollider", "isTrigger": True, "center": [0, 2, 0], "size": [30, 8, 2]},
                {"type": "TrackSession", "loadingCard": "@LoadingCard", "hud": "@Canvas/TrackHud",
                 "timerText": "@Canvas/TrackHud/Timer#Text", "pointsText": "@Canvas/TrackHud/Points#Text",
                 "result": result, "resultTitle": result + "/Title#Text", "resultScore": result + "/Score#Text",
                 "resultAward": result + "/Award#Text", "resultBest": result + "/Best#Text"}]}


def track_hud():
    """The run's timer and points at the top of the screen."""
    return {"name": "TrackHud", "active": False,
            "components": [{"type": "RectTransform", "anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1],
                            "anchoredPosition": [0, -20], "sizeDelta": [600, 180]}],
            "children": [text("Timer", "", (0, 40), (600, 90), 72), text("Points", "", (0, -50), (600, 70), 48)]}


def result_screen():
    """The end of a run over the whole track: the place, the time or points, the award and the
    best result, and the way back to the garage."""
    return {"name": "Result", "active": False,
            "components": [{"type": "RectTransform"}, {"type": "Canvas", "sortingOrder": 6},
                           {"type": "Image", "color": "#000000B0"}],
            "children": [
                text("Title", "", (0, 260), (900, 100), 72),
                text("Score", "", (0, 140), (900, 80), 52),
                text("AwardLabel", "AWARD", (-200, 30), (300, 70)),
                text("Award", "", (200, 30), (400, 70)),
                text("Best", "", (0, -80), (900, 70), 44),
                button("Garage", "GARAGE", "@Track#Pause", "ClickExit", rect((0, -300), (360, 100)))]}


def scene(number, length, reverse):
    start = {"name": "SceneStart"}
    if reverse:
        start.update({"position": [0, 0, length], "rotation": [0, 180, 0]})
    return {"objects": [
        {"template": "Catalogue/WrapRegistry"},
        start,
        {"name": "SceneInterface", "components": [{"type": "SceneInterface", "startPosition": "@SceneStart"}]},
        {"name": "Spawner", "components": [{"type": "VehicleSpawner"}]},
        {"name": "MainCamera", "tag": "MainCamera", "position": [0, 4, -10], "rotation": [10, 0, 0],
         "components": [{"type": "Camera", "farClipPlane": 1500}]},
        {"name": "Road", "scale": [20, 1, length + 100], "position": [0, 0, length / 2]},
        {"name": "Track", "components": [
            {"type": "AdsManager"},
            {"type": "Pause", "dialog": "@Dialogs/PauseDialog", "loading": "@Loading"}]},
        finish_line(length, reverse),
        {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas", "sortingOrder": 0}],
         "children": [button("PauseButton", "II", "@Track#Pause", "ClickPause",
                             rect((-30, -20), (110, 110), anchor=(1, 1))), track_hud()]},
        {"name": "Dialogs", "components": [{"type": "RectTransform"}, {"type": "Canvas", "sortingOrder": 5}],
         "children": [dialog("PauseDialog", "PAUSED", [
             dialog_button("Resume", "RESUME", "@Track#Pause", "ClickResume", -220),
             dialog_button("Exit", "EXIT", "@Track#Pause", "ClickExit", 220)])]},
        result_screen(),
        loading_card(),
        loading_overlay("Loading", 20),
    ]}


def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "scenes")
    for number, length in TRACKS.items():
        for reverse in (False, True):
            name = f"Track{number}" + ("_Reverse" if reverse else "")
            with open(os.path.join(root, name + ".json"), "w") as f:
                json.dump(scene(number, length, reverse), f, indent=1)
                f.write("\n")


if __name__ == "__main__":
    main()
