"""The hands from the best down, each with its meaning and an example, as the help page and the table's tip show them."""

HANDS = (
    ("Trail", "Three of a kind", ("A spade", "A heart", "A club")),
    ("Pure Run", "A run in one suit", ("A heart", "K heart", "Q heart")),
    ("Color", "All of one suit", ("K club", "9 club", "4 club")),
    ("Run", "Three in a row", ("9 diamond", "8 spade", "7 heart")),
    ("Pair", "Two of a kind", ("J spade", "J diamond", "5 club")),
    ("High Card", "Ace is highest", ("A diamond", "10 club", "6 spade")),
)
