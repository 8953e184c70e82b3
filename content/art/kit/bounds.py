"""Measures what the brushes drew, so that pictures can be cropped tightly."""
import math
import re
import xml.etree.ElementTree as ET

CURVE_SAMPLES = 8
ARGUMENTS = {"M": 2, "L": 2, "Q": 4, "C": 6}


def _along_curve(controls, share):
    while len(controls) > 1:
        controls = [a + (b - a) * share for a, b in zip(controls, controls[1:])]
    return controls[0]


def _path_points(path):
    """Points, as complex numbers, along absolute lines and curves and the half arcs of `ellipse`."""
    points = []
    for command, text in re.findall(r"([MLQCaZ])([^MLQCaZ]*)", path):
        values = [float(word) for word in text.split()]
        if command == "a":
            start, across, radius_y = points[-1], values[5], values[1]
            points += [start + complex(across / 2, side * radius_y) for side in (-1, 1)] + [start + across]
        elif command != "Z":
            pairs = [complex(x, y) for x, y in zip(values[::2], values[1::2])]
            step = ARGUMENTS[command] // 2
            for first in range(0, len(pairs), step):
                controls = (points[-1:] if step > 1 else []) + pairs[first : first + step]
                samples = CURVE_SAMPLES if step > 1 else 1
                points += [_along_curve(controls, (i + 1) / samples) for i in range(samples)]
    return points


def _transformed(points, transform):
    for name, text in reversed(re.findall(r"(\w+)\(([^)]*)\)", transform)):
        values = [float(word) for word in text.split()]
        if name == "translate":
            points = [point + complex(*values) for point in points]
        elif name == "scale":
            points = [complex(point.real * values[0], point.imag * values[-1]) for point in points]
        else:
            angle = math.radians(values[0])
            points = [point * complex(math.cos(angle), math.sin(angle)) for point in points]
    return points


def _element_points(element):
    if element.get("clip-path"):
        return []  # Its clip path, which is measured, bounds it.
    if element.tag == "path":
        points = _path_points(element.get("d"))
        reach = float(element.get("stroke-width", 0)) / 2
        return [point + side * reach for point in points for side in (1, -1, 1j, -1j)] if reach else points
    return _transformed([point for child in element for point in _element_points(child)], element.get("transform", ""))


def _box(points):
    xs, ys = [point.real for point in points], [point.imag for point in points]
    return min(xs), min(ys), max(xs), max(ys)


def path_bounds(path):
    """Left, top, right and bottom of path data."""
    return _box(_path_points(path))


def drawing_bounds(drawing):
    """Left, top, right and bottom of SVG elements, strokes included."""
    return _box(_element_points(ET.fromstring(f"<g>{drawing}</g>")))
