// How the social screens show a user: the head, the figures of the record, and the level's bar.
#pragma once

#include "Classes/AppFrame/Layout/LayoutRecords.h"
#include "Platform/Engine/Nodes/Label.h"
#include "Platform/Engine/Nodes/ProgressTimer.h"

#include <cstdint>
#include <string>

class AvatarControl;
struct DownloadInfo;
struct SuserFullInfo;

namespace GameServer {
class BasicUserInfo;
}

// A head that keeps its size when another picture is fitted to it.
engine::Sprite* makeHead(const FoolImage& layout);
// The user's photo if it is at hand. Otherwise the built-in head, and the photo is sent for.
void showHead(engine::Sprite& head, const GameServer::BasicUserInfo& user);
// Whether the download, which may be null, has brought the photo of that address.
bool bringsPhoto(const DownloadInfo* download, const std::string& url);

// The small head of a message centre's row; null when the built-in heads are missing.
AvatarControl* makeRowAvatar(const FoolImage& layout);

// The id stands in for an empty nickname.
std::string nameOrID(const GameServer::BasicUserInfo& user, std::uint64_t userID);
std::string userIDText(std::uint64_t userID);
std::string chipsText(std::int64_t chips);
// The share of all games, draws included, that were won; rounded down.
std::string winRateText(const SuserFullInfo& user);

// A caption, and a value to its right.
struct DetailLine {
    FoolText caption;
    FoolText value;
};

// Returns the label of the value.
engine::Label* addLine(engine::Node& parent, const DetailLine& layout,
                       engine::Align captionAlign = engine::Align::Right);

// Adds the bar and its track at the record's position.
engine::ProgressTimer* addExperienceBar(engine::Node& parent, const FoolImage& place);
// The highest level has a full bar.
void showLevel(engine::Label& level, engine::ProgressTimer& bar, int experience);
