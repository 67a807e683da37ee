// The icons of the pay types. The mall offers the store alone, and so shows none of them.
#pragma once

#include "Classes/AppFrame/Layout/LayoutRecords.h"

inline constexpr FoolImage kPayTypeIcons[] = {
    {"img_Payment_PayTypeZhifubao.png"},
    {"img_Payment_PayTypeKuaiqian.png"},
    {"caifutong/img_Payment_PayTypeCaifutong.png"},
    {"img_Payment_PayTypeShenzhoufu.png"},
    {"91/img_Payment_PayType91.png"},
    {"img_Payment_PayTypeZidize.png"},
    {"Qdian/img_Payment_PayTypeQdian.png"},
    {"UniPay/img_Payment_PayTypeUniPay.png"},
    {"img_Payment_PayTypeAppstore.png"},
    {"img_Payment_PayTypeBaidu.png"},
    {"img_Payment_PayTypeYidong.png"},
    {"chinaunicom/img_Payment_PayTypeChinaUnicom.png"},
    {"LianDongYouShi/img_Payment_PayTypeLDYS.png"},
    {"img_Payment_PayTypeESurfing.png"},
    {"img_Payment_PayTypeDXCZ.png"},
};
