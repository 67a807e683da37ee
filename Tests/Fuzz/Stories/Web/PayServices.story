step { web { name: "/pay/get_pay_type_v2" body: "{\"result\": 1, \"data\": [{\"paytypeid\": \"0010\", \"paytypename\": \"a\"}]}" } }
step { wait: 1 }
step { web { name: "/pay/get_pay_list" body: "{\"result\": 1, \"data\": [{\"paytypeid\": \"0010\", \"productlist\": [{\"producttype\": \"0202\", \"productid\": \"0007\", \"productname\": \"Pile\", \"productprice\": \"30\", \"discount\": 5}]}]}" } }
step { wait: 1 }
step { web { name: "/pay/get_exchange_list" body: "{\"result\": 1, \"data\": [{\"producttype\": \"t\", \"productid\": \"i\", \"productname\": \"n\", \"v\": 40}]}" } }
step { wait: 1 }
step { web { name: "/product/get_productlist_directx" body: "{\"result\": 1, \"data\": [{\"paytype\": \"0010\", \"producttype\": \"0202\", \"productid\": \"0007\", \"productname\": \"Pile\", \"price\": \"30\", \"intro\": \"i\", \"goodid\": \"g\", \"code\": \"c\", \"imgurl\": \"u\", \"showtype\": \"0001\", \"bundled\": 1, \"discount\": 20}]}" } }
step { wait: 1 }
step { web { name: "/product/get_productlist_firstx" body: "{\"result\": 1, \"data\": [{\"paytype\": \"0010\", \"producttype\": \"0202\", \"productid\": \"0007\", \"productname\": \"Pile\", \"price\": \"30\", \"intro\": \"i\", \"goodid\": \"g\", \"code\": \"c\", \"imgurl\": \"u\", \"showtype\": \"0001\", \"bundled\": 1, \"discount\": 20}]}" } }
step { wait: 1 }
step { web { name: "/product/get_productlist_normaly" body: "{\"result\": 1, \"data\": [{\"paytype\": \"0010\", \"producttype\": \"0202\", \"productid\": \"0007\", \"productname\": \"Pile\", \"price\": \"30\", \"intro\": \"i\", \"goodid\": \"g\", \"code\": \"c\", \"imgurl\": \"u\", \"showtype\": \"0001\", \"bundled\": 1, \"discount\": 20}]}" } }
step { wait: 1 }
step { web { name: "/alisecurity2/dartrade" body: "ssssssssssssssssssssssssssssssssssssssssssssssssssssssssssss" } }
step { wait: 1 }
step { web { name: "/GetChannel/ReturnChannel.aspx" body: "000~x~1066~pay 6" } }
step { wait: 1 }
step { web { name: "/interface/version3/serverconnszx/entry-noxml.aspx" body: "200" } }
step { wait: 1 }
step { ask: PAY_TYPES }
step { wait: 1 }
step { ask: PRODUCTS_OF_PAY_TYPE }
step { wait: 1 }
step { ask: EXCHANGES }
step { wait: 1 }
step { ask: DIRECT_OFFERS }
step { wait: 1 }
step { ask: FIRST_OFFERS }
step { wait: 1 }
step { ask: CATEGORY }
step { wait: 1 }
step { ask: ALIPAY }
step { wait: 1 }
step { ask: CARRIER }
step { wait: 1 }
step { ask: CARD }
