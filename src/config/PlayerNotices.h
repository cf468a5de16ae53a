// Messages for the player that code below the screens finds out about (a damaged users file,
// a folder where progress cannot be kept) and that the game shows once, when it can.
#pragma once
#include <string>
#include <vector>

// Queues a message of one or more lines; a message already waiting is not queued again.
void PostPlayerNotice(const std::vector<std::string>& lines);
// The queued messages, oldest first; the queue is empty afterwards.
std::vector<std::vector<std::string>> TakePlayerNotices();
bool HasPlayerNotices();
