"""The sounds of play, and the voices of the thrown expressions, which are timed to their frames."""

from kit import sound
from kit.audio import bell, knock, mix, noise, note, pluck, speech, swish, thump, tone


def chime(names, step, seconds=0.5, voice=bell):
    return mix((step * n, voice(note(name), seconds)) for n, name in enumerate(names.split()))


def clatter(*times):
    """Chips striking one another."""
    return mix((time, knock(2300 + n * 377 % 1100, 0.05) * (1 - n * 0.37 % 0.55)) for n, time in enumerate(times))


def card_snap(seed=1):
    return noise(0.035, 1200, 6000, seed).struck() + knock(260, 0.04) * 0.3


def squelch():
    return thump(170, 0.16) + noise(0.3, 300, 2200).struck(0.004, 5) * 0.9 + tone(700, 0.12, to=180).struck() * 0.4


def bubbles(count, step):
    return mix((step * n, tone(450 + n * 173 % 500, 0.07, to=1300).struck(0.005, 3)) for n in range(count))


def clink(pitch):
    return bell(pitch, 0.6) + bell(pitch * 1.13, 0.45) * 0.6


@sound("table_send_card.mp3", peak=0.3)
def deal():
    return swish(0.08, 2000, 8000) * 0.6 + card_snap().after(0.06)


@sound("table_player_my_turn.mp3", peak=0.35)
def turn_cards():
    return mix((0.05 * n, card_snap(n)) for n in range(3)) + (chime("A5 D6", 0.09) * 0.5).after(0.1)


@sound("table_player_fold_card.mp3", peak=0.3)
def pack():
    return swish(0.22, 700, 4000) + (thump(180, 0.12) * 0.7).after(0.16)


@sound("table_player_raise.mp3", peak=0.4)
def bet():
    return clatter(0, 0.06, 0.1, 0.17, 0.2)


@sound("table_move_chip.mp3", peak=0.4)
def collect_pot():
    return clatter(*(0.8 * (n / 22) ** 1.2 + n * 0.013 % 0.02 for n in range(22))) + swish(0.8, 800, 3500) * 0.18


@sound("table_player_timeoutwarning.mp3", peak=0.35)
def hurry():
    return mix((0.22 * n, knock(900 if n % 2 else 1200, 0.08) + bell(note("A5"), 0.18) * 0.5) for n in range(4))


@sound("table_sitdown_or_standup.mp3", peak=0.3)
def take_seat():
    return thump(150, 0.14) * 0.6 + chime("D4 A4", 0.09, 0.4, pluck)


@sound("cheer_up.mp3", peak=0.45)
def win():
    claps = mix((0.25 + n * 0.618 % 1 * 1.2, noise(0.04, 900, 3500, n % 5).struck()) for n in range(40)).swelled()
    return (chime("D5 F#5 A5", 0.1) + chime("D5 F#5 A5 D6", 0.012, 1.1).after(0.32) + claps * 0.5).in_room()


@sound("dodadarurvoice/welcometothetable.mp3", peak=0.4)
def welcome():
    return (chime("A4 D5 F#5", 0.09) * 0.35 + speech("Welcome to the table.").after(0.35)).in_room(25, 0.25)


def expression(number):
    return sound(f"exprVoice/expression-{number}.mp3", peak=0.45)


@expression(1)
def wash_tray():
    return knock(620, 0.25) * 0.4 + (swish(1.4, 600, 5000) + bubbles(16, 0.09) * 0.3).after(0.45)


@expression(2)
def hammer():
    bonk = knock(330, 0.18) + tone(520, 0.16, to=190).struck()
    birds = mix((0.2 * n, tone(2300, 0.09, to=3100).swelled()) for n in range(4)) * 0.2
    return mix([*((0.45 + 0.9 * n, bonk) for n in range(3)), (2.7, birds)])


@expression(3)
def tomato():
    return squelch().after(0.2)


@expression(4)
def cheers():
    return mix([(0.6, clink(2350)), (1.4, clink(2500)), (1.6, speech("Cheers!", pitch=70))])


@expression(5)
def bomb():
    blast = noise(1.2, 40, 900).struck(0.003, 5) + thump(110, 0.6)
    return noise(1.8, 4000, 9000).struck(0.05, 0.3) * 0.12 + blast.after(1.8)


@expression(6)
def kiss():
    smack = tone(900, 0.09, to=2600).struck(0.01, 2) + noise(0.05, 2000, 6000).struck() * 0.5
    return mix([(0.3, tone(290, 0.3, to=380, harmonics=(1, 0.3)).swelled() * 0.4), (0.62, smack),
                (0.9, chime("E6 G#6 B6", 0.14) * 0.25)])


@expression(7)
def flower():
    return chime("D4 F#4 A4 B4 D5 F#5 A5 B5 D6", 0.075, 0.9, pluck).in_room()


@expression(8)
def dog():
    throat = tone(430, 0.17, to=210, harmonics=(1, 0.9, 0.8, 0.6, 0.4, 0.2)) + noise(0.17, 400, 1800) * 1.2
    return mix((time, throat.struck(0.015, 2.5)) for time in (0.6, 0.82, 1.2, 1.42, 1.8))


@expression(9)
def runner():
    steps = mix((0.1 * n, knock(340 + 90 * (n % 2), 0.06)) for n in range(19))
    return steps + mix((time, swish(0.7, 900, 4000) * 0.4) for time in (0.1, 1.1))


@expression(10)
def beer():
    return (clink(1250) + swish(0.7, 4000, 9000) * 0.12).after(0.2)


@expression(11)
def brush_cross():
    buzzer = tone(165, 0.35, harmonics=(1, 0.5, 0.4, 0.2, 0.15)).struck(0.01, 1.5) * 0.4
    return mix([(0.1, swish(0.5, 1200, 4500)), (0.8, swish(0.5, 1500, 5500, 2)), (1.4, buzzer)])


@expression(12)
def cake():
    return mix([(0.2, swish(0.4, 600, 3000) * 0.4), (0.6, squelch()),
                (1.1, tone(900, 1.0, to=300, vibrato=0.02).swelled() * 0.2)])
