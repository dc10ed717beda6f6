"""Reads a property list with the standard library, prints its values and kinds as JSON,
and writes it back with the standard library: plist_round_trip.py IN OUT."""
import base64
import json
import plistlib
import sys


def picture(value):
    if isinstance(value, bool):
        return ["bool", value]
    if isinstance(value, int):
        return ["integer", str(value)]
    if isinstance(value, float):
        return ["real", value]
    if isinstance(value, str):
        return ["string", value]
    if isinstance(value, bytes):
        return ["data", base64.b64encode(value).decode("ascii")]
    if isinstance(value, dict):
        return ["dict", [[key, picture(item)] for key, item in value.items()]]
    if isinstance(value, list):
        return ["array", [picture(item) for item in value]]
    if hasattr(value, "strftime"):
        return ["date", value.strftime("%Y-%m-%dT%H:%M:%SZ")]
    raise TypeError(type(value))


with open(sys.argv[1], "rb") as source:
    root = plistlib.load(source)
with open(sys.argv[2], "wb") as target:
    plistlib.dump(root, target, sort_keys=False)
print(json.dumps(picture(root)))
