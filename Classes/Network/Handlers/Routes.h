// The subjects of the receiver. Each has one source in this folder, which holds its handlers and adds their routes.
#pragma once

#include "Classes/Network/MessageRouter.h"

// Handled on arrival
void addConnectionRoutes(MessageRouter& router);
void addHostResultRoutes(MessageRouter& router);
void addRoomRoutes(MessageRouter& router);
void addUserRoutes(MessageRouter& router);
void addPaymentRoutes(MessageRouter& router);
void addFriendRoutes(MessageRouter& router);
void addScoreRoutes(MessageRouter& router);
void addNoticeRoutes(MessageRouter& router);
void addHornRoutes(MessageRouter& router);
void addExchangeRoutes(MessageRouter& router);
void addMissionRoutes(MessageRouter& router);
void addSignInRoutes(MessageRouter& router);
void addTournamentRoutes(MessageRouter& router);

// Handled when the table asks for its next message
void addTableRoutes(MessageRouter& router);

// Inside the game-logic envelope, by game command
void addGameRoutes(Router<int32_t>& router);
