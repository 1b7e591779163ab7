"""The tour's project: what a user sets up in the builder's seven steps, written as the
builder saves it (tests/harness/gdproject.py), with the media beside it in `media\\`."""

import re
from dataclasses import dataclass, field
from pathlib import Path

from tests.harness import gdproject

CATALOGUE = Path(__file__).resolve().parents[1] / "trans" / "effect_catalogue.cpp"


def effect_names():
    """The effects' names in list order, as the effect catalogue holds them: effect n is [n - 1]."""
    return re.findall(r'^\s*\{"([^"]+)", F::', CATALOGUE.read_text(), flags=re.M)

TITLE = "Glimmerdeck Tour"
PROJECT = "Tour.gdk"
SCREENSAVER = TITLE + ".scr"
SECONDS = 3  # each picture's display time
SPEED = 7  # the transitions' speed (1 slowest .. 10 fastest)

# Label positions (the Properties window's list order) and font style bits.
TOP_RIGHT, BOTTOM_LEFT = 1, 3
BOLD, ITALIC = 2, 4
WHITE = 0xFFFFFF


@dataclass
class Look:
    name: str
    settings: dict


# Two label looks: a serif caption at the bottom left, a bold sans-serif one at the top right.
SERIF = Look("Liberation Serif italic, bottom left", dict(LabelFontName="Liberation Serif", LabelFontSize=34,
                                                          LabelFontStyle=ITALIC, LabelPosition=BOTTOM_LEFT,
                                                          LabelSpacingX=90, LabelSpacingY=40))
SANS = Look("DejaVu Sans bold, top right", dict(LabelFontName="DejaVu Sans", LabelFontSize=26, LabelFontStyle=BOLD,
                                                LabelPosition=TOP_RIGHT, LabelSpacingX=90, LabelSpacingY=40))


@dataclass
class Item:
    file: str  # in the media folder
    label: str
    look: Look
    effect_name: str  # the transition it comes on screen with
    photo: str = ""  # the wallpaper it is a copy of
    video: bool = False
    effect: int = field(init=False)

    def __post_init__(self):
        self.effect = effect_names().index(self.effect_name) + 1


ITEMS = [
    Item("EveningGlow.jpg", "Evening glow on the lake", SERIF, "Crossfade", photo="EveningGlow"),
    Item("FallenLeaf.jpg", "AUTUMN", SANS, "Ellipse Out", photo="FallenLeaf"),
    Item("Kite.jpg", "A kite in a blue sky", SERIF, "Blinds Slide Right", photo="Kite"),
    Item("ForestWalk.mp4", "", SANS, "Zoom In", video=True),
    Item("summer_1am.jpg", "Midsummer, one in the morning", SERIF, "Clock", photo="summer_1am"),
    Item("ColdRipple.jpg", "STILL WATER", SANS, "Diamond Out", photo="ColdRipple"),
    Item("OneStandsOut.jpg", "One stands out", SERIF, "Random Large Ellipses", photo="OneStandsOut"),
]
# The photograph the clip is made from.
CLIP_PHOTO = "Path"
MUSIC = "Evening Arpeggios.mp3"
# A gradient from deep blue to amber (colour values: red in the low byte), the Background page's first.
GRADIENT_FROM, GRADIENT_TO = 0x502010, 0x3C8CE0


def media_path(name):
    return "media\\" + name


def write(folder, output):
    """Writes the project into `folder` (its media in folder/media) to build the screensaver
    `output` (a path as Windows sees it); returns its path."""
    media = []
    for item in ITEMS:
        settings = dict(item.look.settings, LabelText=item.label, LabelFontColor=WHITE, LabelShadow=True,
                        UseTransitions=True, TransitionEffects=f"{item.effect:02X}", TransitionSpeed=SPEED)
        media.append((media_path(item.file), settings))
    effects = "".join(f"{n:02X}" for n in sorted({item.effect for item in ITEMS}))
    return gdproject.write_project(
        folder / PROJECT, media=media, music=[media_path(MUSIC)],
        SSTitle=TITLE, SSText="Photographs, a walk in the woods and a little music: a tour of Glimmerdeck.",
        SSWeb="", Seconds=SECONDS, Order=0, Loop=True, Effect=effects, EffectSpeed=SPEED,
        Gradient=True, GradientNum=1, BgColor1=GRADIENT_FROM, BgColor2=GRADIENT_TO,
        PreviewImage=media_path(ITEMS[0].file), Output=output, Execute=False, InstallWin=False)
