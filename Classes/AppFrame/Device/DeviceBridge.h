// The one way to the host activity: asks it for facts about the device, hands it actions, and takes its later answers.
#pragma once

#include <optional>
#include <string>

// The keys of the results that the client itself raises on the host's behalf.
inline constexpr char kHostResultAvatarCreated[] = "createavatarret";
inline constexpr char kHostResultAvatarUploaded[] = "uploadavatarret";

class DeviceBridgeProtocol {
public:
    virtual ~DeviceBridgeProtocol() = default;
};

class DeviceBridge : public DeviceBridgeProtocol {
public:
    static DeviceBridge* sharedDevice();

    // The answer is empty when the host has none or lacks the method.
    std::string getStringByKey(const std::string& key);
    std::string getStringByKey2(const std::string& key, const std::string& value1);
    std::string getStringByKey3(const std::string& key, const std::string& value1,
                                const std::optional<std::string>& value2);
    bool myFindFileAtDisk(const std::string& path);
    void myExtraAction(int action, int argument);

    // Facts
    std::string myOSVersion() { return getStringByKey("osversion"); }
    std::string myDeviceVersion() { return getStringByKey("deviceversion"); }
    std::string getPhoneNo() { return getStringByKey("PhoneNo"); }
    std::string getPhoneNoAndProvider() { return getStringByKey("PNP"); }
    std::string getDistriChannelID() { return getStringByKey("districhannelid"); }
    std::string getDistriChannelIDNew() { return getStringByKey("districhannelidnew"); }
    std::string getProvider() { return getStringByKey("Provider"); }
    std::string GetMACAddresses() { return getStringByKey("macAddress"); }
    std::string getIMEI() { return getStringByKey("IMEI"); }
    std::string myGetUniId() { return getStringByKey("UniId"); }
    std::string myGetAvatarSavePath() { return getStringByKey("AvatarPath"); }
    std::string getNetworkState() { return getStringByKey3("getnetworkstate", "", ""); }

    // Actions
    std::string OpenUrlByBrowserView(const std::string& url) { return getStringByKey2("openurlbybrowserview", url); }
    std::string UpdateGameApk(const std::string& update) { return getStringByKey2("updategameapk", update); }
    std::string downloadAPK(const std::string& value1, const std::string& value2) {
        return getStringByKey3("downloadapk", value1, value2);
    }
    std::string myCallwiipay(const std::string& payment) { return getStringByKey2("wiipay", payment); }
    std::string myCallAlixpay(const std::string& order) { return getStringByKey2("alixpay", order); }
    std::string myCallshenzhoufu(const std::string& cardData, const std::string& cardKey) {
        return getStringByKey3("shenzhoufu", cardData, cardKey);
    }
    std::string mySendSMS(const std::string& number, const std::string& text) {
        return getStringByKey3("sendsms", number, text);
    }

    // The host's results. Safe on any thread; the receiver hears of them on a later frame.
    void CreateAvatarRet(const std::string& path);
    void J2CStringRet(const std::string& key, const std::string& value1, const std::string& value2);
};
