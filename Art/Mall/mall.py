"""The chip mall, the pay-type chooser and the icons of the pay types."""

from kit import *

picture("img_mall_bg.png", 568, 320, backdrop(568, 320, PLUM), rays(284, 20, 380, GOLD, 26, 0.08))
picture("img_Mall_TitleBg_Shadow.png", 568, 8, rect(0, 0, 568, 8, vertical(alpha(INK, 0.7), alpha(INK, 0))))


def spilt_chips():
    """Fills the room between a row's texts and its button, quietly enough to be seen five times over."""
    return group(card_fan(338, 46, 52), chip(284, 52, 15, BLUE), chip(260, 60, 12, GREEN), chip(392, 52, 15, RED),
                 coin(417, 58, 10), sparkle(272, 22, 4), sparkle(402, 20, 5), sparkle(428, 34, 3), opacity=0.2)


# The texts are gold and a middling blue, which needs a very dark ground. All that lies on a row is centred 38 down.
# Four rows leave 5 points of the list, so the frame starts high enough to show there that a fifth follows.
ROW = rect(7, 2, 554, 64.5, radius=RADIUS)
picture("img_Payment_ProductItem_Background.png", 568, 69,
        shadow(rect(6, 1, 556, 66.5, GOLD_METAL, RADIUS + 1), depth=0.6),
        rect(7, 2, 554, 64.5, horizontal(MAROON, (0.15, "#16050f"), (0.4, "#16050f"), (0.75, MAROON_DARK), MAROON),
             RADIUS),
        clipped(ROW, rect(0, 0, 568, 69, damask(opacity=0.03)), spilt_chips(), rays(48, 38, 46, GOLD, 14, 0.3),
                rect(0, 2, 568, 14, vertical(alpha(WHITE, 0.08), alpha(WHITE, 0)))))

picture("img_Payment_ProductItemDefault.png", 68, 58,
        halo(34, 29, 29, opacity=0.45), chip_heap(34, 36, 54), sparkle(11, 13, 4.5), sparkle(58, 10, 3.2))
picture("bn_mall_buy_ok.png", 90, 38, at(0, 0.5, button(90, 37, "green")))

picture("img_common_line-2.png", 440, 2, divider(440))

for number, (tone, glyph, caption) in enumerate((("orange", "phone", "SMS"), ("green", "cart", "Store"))):
    picture(f"bn_Payment_PayType_Btn-{number}.png", 124, 62, button(124, 62, tone, caption, glyph, size=21))

# A pay type is drawn as the kind of payment that it is, never with its provider's mark.
PAY_TYPES = {
    "img_Payment_PayTypeZhifubao": ("blue", "lock", "Wallet"),
    "img_Payment_PayTypeKuaiqian": ("red", "bolt", "Transfer"),
    "caifutong/img_Payment_PayTypeCaifutong": ("orange", "lock", "Wallet"),
    "img_Payment_PayTypeShenzhoufu": ("green", "cards", "Prepaid"),
    "91/img_Payment_PayType91": ("plum", "cart", "Market"),
    "img_Payment_PayTypeZidize": ("gold", "chat", "SMS"),
    "Qdian/img_Payment_PayTypeQdian": ("blue", "star", "Points"),
    "UniPay/img_Payment_PayTypeUniPay": ("maroon", "cards", "Bank"),
    "img_Payment_PayTypeAppstore": ("green", "cart", "Store"),
    "img_Payment_PayTypeBaidu": ("plum", "chip", "Coins"),
    "img_Payment_PayTypeYidong": ("blue", "phone", "Carrier"),
    "chinaunicom/img_Payment_PayTypeChinaUnicom": ("red", "phone", "Carrier"),
    "LianDongYouShi/img_Payment_PayTypeLDYS": ("orange", "chat", "SMS"),
    "img_Payment_PayTypeESurfing": ("green", "phone", "Carrier"),
    "img_Payment_PayTypeDXCZ": ("gold", "plus", "Top-up"),
}
for name, (tone, glyph, caption) in PAY_TYPES.items():
    picture(f"{name}.png", 92, 36, button(92, 36, tone, caption, glyph, size=13))
