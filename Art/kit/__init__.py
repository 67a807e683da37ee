"""The drawing kit. A source module starts with `from kit import *`; sounds also use `from kit import audio`."""

from kit.catalogue import copy, picture, sound
from kit.icons import *
from kit.lettering import *
from kit.palette import *
from kit.props import *
from kit.shapes import *
from kit.widgets import *
