#pragma once

namespace Backend {

class Database;

// Brings a new or older database up to date. Throws for one that a later version of the game has written.
void UpgradeSchema(Database& database);

} // namespace Backend
