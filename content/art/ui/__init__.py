"""The interface kit: every sprite below ui/. docs/interface-kit.md is its catalogue."""
from . import controls, decorations, icons, panels, treasure


def draw(out):
    for module in (panels, controls, icons, treasure, decorations):
        for name, picture in module.pictures().items():
            out.picture(f"ui/{name}", picture)
