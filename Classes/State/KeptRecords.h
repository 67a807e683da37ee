// What the friends model and the message centre keep of the records that a server sends them. Each copy is built
// afresh, so that it holds no more than its bound, whatever the server sent: a text as far as a label lays it out, at
// most engine::TextLayout::kMostCharacters characters or 16 KiB; no list and no field that the schema does not know.
#pragma once

#include "ClientGameServer/clientgameserver.pb.h"

// Every number, the nickname and the address of the picture. The address is kept only when it is whole, since a cut
// one would name another picture. The lists (function cards, identities, flags) and the other texts (the fish quest,
// the identity card and its name, the best cards) are left out: no screen reads them of a friend, a found user or an
// asker, and they would let one record hold megabytes. A record thus takes at most 2 texts, some 33 KiB.
GameServer::BasicUserInfo keptUser(const GameServer::BasicUserInfo& user);

// Both ids, the text and the time stamp. The records of the two users are left out: the conversation is filed under
// the partner's id, and the message centre shows only the sender's id and the text. At most 2 texts, some 33 KiB.
GameServer::SingleChatMsg keptLine(const GameServer::SingleChatMsg& line);

// Both ids, the reason and the asker's record as keptUser keeps it. The record of the user asked, who is always I, is
// left out. At most 3 texts, some 49 KiB.
GameServer::AddFriendRequest keptRequest(const GameServer::AddFriendRequest& request);
