#!/usr/bin/env python3
"""Writes the race map scenes content/scenes/Map0.json, Map1.json and Map2.json.

A race map is a straight run along world z from the origin to the finish line at the race
length of its card (the card's `distance`; the finish line moves itself there). Each map
carries the driving scene's set-up (start position at the origin, vehicle spawner), the main
camera, the ghost car replaying the opponent's record (a see-through vehicle on the default
layer, so only the player's vehicle on "VHC" crosses the finish), the finish line with its
result screen, the lane traffic, the ready panel and the countdown with the race starter on it,
the record's clean-up, the objects of solo drives, and the pause button with its dialog, which
leads back to the garage from a solo drive or a race under way. The main camera follows the
player's vehicle, so the lane traffic it passes is retired behind it.

Run from the repository root after changing the table, and commit the output:
    python3 tools/make_race_maps.py
"""
import json
import os

from make_terrains import button, dialog, dialog_button, loading_overlay

# Map index -> (race length as on its card, ghost vehicle template).
MAPS = {0: (1400, "PlayerVehicles/Car1"), 1: (2100, "PlayerVehicles/Car2"), 2: (2800, "PlayerVehicles/Car3")}
COUNTDOWN_SECONDS = 3
# Seconds the ready panel shows before the countdown starts.
READY_SECONDS = 1.5


def rect(pos, size, anchor=(0.5, 0.5)):
    return {"type": "RectTransform", "anchorMin": list(anchor), "anchorMax": list(anchor),
            "anchoredPosition": list(pos), "sizeDelta": list(size)}


def text(name, value, pos, size=(600, 80), font=48, active=True):
    o = {"name": name, "components": [rect(pos, size), {"type": "Text", "text": value, "fontSize": font,
                                                          "raycastTarget": False}]}
    if not active:
        o["active"] = False
    return o


def result_panel(name, title):
    return {"name": name, "components": [rect((0, 0), (900, 600)), {"type": "Image", "color": "#1E2A38E6"}],
            "children": [text("Title", title, (0, 200), font=64), text("BetLabel", "BET", (-200, 40)),
                         text("Bet", "0", (200, 40)), text("MoneyLabel", "MONEY", (-200, -60)),
                         text("MoneyWon", "0", (200, -60))]}


def scene(index, length, ghost):
    return {"objects": [
        {"name": "RaceRecord", "components": [{"type": "DestroyMultiplayerData"}]},
        # The wraps the vehicles, the ghost too, are dressed with.
        {"template": "Catalogue/WrapRegistry"},
        {"name": "SceneStart"},
        {"name": "SceneInterface", "components": [{"type": "SceneInterface", "startPosition": "@SceneStart"}]},
        {"name": "Spawner", "components": [{"type": "VehicleSpawner"}]},
        {"name": "MainCamera", "tag": "MainCamera", "position": [0, 4, -10], "rotation": [10, 0, 0],
         "components": [{"type": "Camera", "farClipPlane": 1500}, {"type": "RaceCamera"}]},
        {"name": "Drive", "components": [
            {"type": "AdsManager"},
            {"type": "Pause", "dialog": "@Dialogs/PauseDialog", "loading": "@Loading"}]},
        {"name": "Road", "scale": [24, 1, length + 200], "position": [0, 0, length / 2]},
        {"name": "Ghost", "template": ghost, "layer": "Default",
         # A ghost: nothing bumps into it.
         "components": [{"type": "Rigidbody", "isKinematic": True, "useGravity": False},
                        {"type": "BoxCollider", "enabled": False},
                        {"type": "MultiplayerCar"}]},
        {"name": "FinishLine", "position": [0, 0, length],
         "components": [{"type": "BoxCollider", "isTrigger": True, "center": [0, 2, 0], "size": [30, 8, 2]},
                        {"type": "MultiplayerFinish", "canvas": "@Canvas/Result",
                         "winPanel": "@Canvas/Result/WinPanel", "lostPanel": "@Canvas/Result/LostPanel",
                         "leftTheRaceTitle": "@Canvas/Result/LeftTheRace#Text",
                         "winBet": "@Canvas/Result/WinPanel/Bet#Text",
                         "winMoneyWon": "@Canvas/Result/WinPanel/MoneyWon#Text",
                         "lostBet": "@Canvas/Result/LostPanel/Bet#Text",
                         "lostMoneyWon": "@Canvas/Result/LostPanel/MoneyWon#Text"}]},
        {"name": "TrafficRotation"},
        {"name": "Traffic", "components": [{"type": "MultiplayerTraffic",
                                            "trafficCars": [{"trafficCar": "@TrafficRotation", "frequence": 1}]}]},
        {"name": "SoloDrive", "components": [{"type": "MultiplayerHide"}],
         "children": [{"name": "FreeRoadSigns", "position": [12, 0, 100]}]},
        {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas", "sortingOrder": 0}],
         "children": [
             text("ReadyPanel", "READY?", (0, 200), font=72),
             {"name": "Countdown", "components": [
                 rect((0, 0), (300, 300)),
                 {"type": "Text", "text": "", "fontSize": 160, "raycastTarget": False},
                 {"type": "Animator", "enabled": False, "defaultState": "Countdown", "states": [
                     {"name": "Countdown", "length": COUNTDOWN_SECONDS + 1, "events": countdown_events()}]},
                 {"type": "MultiplayerCountdown", "readyPanel": "@Canvas/ReadyPanel"},
                 {"type": "MultiplayerStart", "readyPanel": "@Canvas/ReadyPanel", "readySeconds": READY_SECONDS}]},
             button("PauseButton", "II", "@Drive#Pause", "ClickPause",
                    {"type": "RectTransform", "anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1],
                     "anchoredPosition": [-30, -20], "sizeDelta": [110, 110]}),
             # The result screen covers the race under it; its way out is the lesson dialogs'
             # exit: the garage 2 s later, behind the loading overlay.
             {"name": "Result", "components": [
                 {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                 {"type": "Canvas", "overrideSorting": True, "sortingOrder": 4},
                 {"type": "Image", "color": "#000000B0"},
                 {"type": "LevelFailed", "loading": "@Loading"}], "children": [
                 text("LeftTheRace", "YOUR OPPONENT LEFT THE RACE", (0, 300), size=(900, 80), active=False),
                 result_panel("WinPanel", "YOU WIN"),
                 result_panel("LostPanel", "YOU LOST"),
                 {"name": "Exit", "template": "UI/Button",
                  "components": [rect((0, -380), (360, 100)),
                                 {"type": "Button",
                                  "onClick": [{"target": "@Canvas/Result#LevelFailed", "method": "ClickExit"}]}],
                  "overrides": {"Label": {"components": [{"type": "Text", "text": "GARAGE"}]}}}]}]},
        {"name": "Dialogs", "components": [{"type": "RectTransform"}, {"type": "Canvas", "sortingOrder": 5}],
         "children": [dialog("PauseDialog", "PAUSED", [
             dialog_button("Resume", "RESUME", "@Drive#Pause", "ClickResume", -220),
             dialog_button("Exit", "EXIT", "@Drive#Pause", "ClickExit", 220)])]},
        loading_overlay("Loading", 20)]}


def countdown_events():
    """The digits the countdown shows, one a second, "GO!" with the start signal, then nothing."""
    shown = [str(COUNTDOWN_SECONDS - k) for k in range(COUNTDOWN_SECONDS)] + ["GO!", ""]
    events = [{"time": k, "function": "ShowCount", "stringParameter": value} for k, value in enumerate(shown)]
    events.insert(COUNTDOWN_SECONDS + 1, {"time": COUNTDOWN_SECONDS, "function": "CountdownEnded"})
    return events


def main():
    folder = os.path.join("content", "scenes")
    for index, (length, ghost) in MAPS.items():
        with open(os.path.join(folder, "Map%d.json" % index), "w") as f:
            json.dump(scene(index, length, ghost), f, indent=1)
            f.write("\n")


if __name__ == "__main__":
    main()
