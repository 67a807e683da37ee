# Every setting of the build. Set one at configure time: cmake --preset default -DTARROW_DISPATCH_HOST=hall.example
# The values here are for development and mean something only to the local hall on loopback.
# A WEB setting is a base address (scheme, host and port, no closing slash); `tarrow --web` replaces all of them.

set(local_web "http://127.0.0.1:8990")

# Servers and login
tarrow_setting(DISPATCH_HOST TEXT "127.0.0.1" "Host of the dispatch server")
tarrow_setting(DISPATCH_PORT INT 8991 "Port of the dispatch server")
tarrow_setting(HASH_SEED UINT64 20120521 "Seed of every key and check value that is shared with the servers")
tarrow_setting(LOGIN_KEY TEXT "local-login-key-0000000000000000000000" "Constant of the login key, 38 characters")
tarrow_setting(SERVER_LIST_KEY TEXT "local-server-list-key-000000000000" "Constant of the server-list key, 34 characters")
tarrow_setting(SOCIAL_ACCOUNT_SUFFIX TEXT "@social.tarrow.invalid" "Follows a social user id to make an account name")

# Application frame
tarrow_setting(AVATAR_SERVICE WEB ${local_web} "Web service that serves avatar pictures and takes uploads")
tarrow_setting(AVATAR_UPLOAD_TAG TEXT "100" "Three digits that an avatar upload sends as its query key t")
tarrow_setting(SWITCH_SERVICE WEB ${local_web} "Web service of the remote ad-wall switch")
tarrow_setting(AD_NETWORK_SERVICE WEB ${local_web} "Ad network that takes the activation report")
tarrow_setting(AD_NETWORK_APP_ID UINT64 1 "Id of this product at the ad network")

# Lobby
tarrow_setting(RANKING_SERVICE WEB ${local_web} "Web service of the rankings")
tarrow_setting(TALK_TIME_SERVICE WEB ${local_web} "Web service of the talk-time reward page")
tarrow_setting(TALK_TIME_SIGN TEXT "1000000" "Seven digits that the address of that page carries as its query key sign")

# Table
tarrow_setting(GIFT_SERVICE WEB ${local_web} "Web service of the gift and expression catalogues")

# Feedback mail
tarrow_setting(SMTP_HOST TEXT "127.0.0.1" "Mail server that takes the feedback mail")
tarrow_setting(SMTP_PORT INT 25 "Port of the mail server")
tarrow_setting(FEEDBACK_MAILBOX TEXT "feedback@tarrow.invalid" "Account, sender and recipient of the feedback mail")
tarrow_setting(FEEDBACK_PASSWORD TEXT "local-mail" "Password of the feedback mailbox, 10 characters")

# Payment
tarrow_setting(PAYMENT_SERVICE WEB ${local_web} "Web service that takes store-purchase reports and keyword queries")
tarrow_setting(ORDER_SERVICE WEB ${local_web} "Web service that grants order ids")
tarrow_setting(ORDER_SIGNING_KEY TEXT "localhallsigningkey" "Constant that signs an order-id request, 19 letters")
tarrow_setting(PAY_SERVICE WEB ${local_web} "Web service that lists pay types and exchanges, and signs Alipay orders")
tarrow_setting(PRODUCT_SERVICE WEB ${local_web} "Web service that lists products")
tarrow_setting(CARRIER_GATEWAY WEB ${local_web} "Gateway that prescribes the SMS of a carrier payment")
tarrow_setting(CARRIER_SIGNING_KEY TEXT "local-carrier-00" "Merchant key that signs a request to it, 16 characters")
tarrow_setting(CARD_GATEWAY WEB ${local_web} "Gateway that takes prepaid cards")
tarrow_setting(CARD_MERCHANT_ID TEXT "100000" "Account number of the merchant at that gateway")
tarrow_setting(CARD_MERCHANT_NAME TEXT "tarrow" "User name of the merchant at that gateway")
tarrow_setting(CARD_MERCHANT_MAIL TEXT "merchant@tarrow.invalid" "Mail address of the merchant at that gateway")
tarrow_setting(CARD_SIGNING_KEY TEXT "local-card-00" "Merchant key that signs a card payment, 13 characters")
tarrow_setting(CARD_CIPHER_KEY TEXT "bG9jYWxkZXM=" "DES key with which the host enciphers a card, 8 bytes in Base64")
tarrow_setting(CARRIER_BILLING_SERVICE WEB ${local_web} "Web service that takes carrier-billing reports")
tarrow_setting(CARRIER_APP_CODE TEXT "00000001" "Code of the app in a carrier-billing report, 8 digits")
tarrow_setting(SUPPORT_MAILBOX TEXT "support@tarrow.invalid" "Mailbox named when a purchase cannot be reported")
tarrow_setting(PAY_ORDER_HOST TEXT "127.0.0.1" "Address of the pay-order server")
tarrow_setting(PAY_ORDER_PORT INT 22101 "Port of the pay-order server")
tarrow_setting(PAY_TOKEN_FIRST TEXT "pay1" "First constant of the pay-order token, 4 characters")
tarrow_setting(PAY_TOKEN_SECOND TEXT "local" "Second constant of the pay-order token, 5 characters")
