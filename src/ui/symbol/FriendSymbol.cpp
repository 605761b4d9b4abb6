/*
 * Carries a record as the cell's referer; a null record leaves the referer as the base constructor
 * made it, instead of storing an empty pointer there.
 */
#include "ui/symbol/FriendSymbol.h"

#include "ui/symbol/SymbolHelper.h"

namespace orvo {

FriendSymbol::FriendSymbol(std::int32_t pw, std::int32_t ph, FriendPtr friendRecord) : GridSymbol(pw, ph) {
    if (friendRecord) setReferer(std::move(friendRecord));
}

std::shared_ptr<FriendSymbol> FriendSymbol::make(std::int32_t pw, std::int32_t ph, FriendPtr friendRecord) {
    return std::make_shared<FriendSymbol>(pw, ph, std::move(friendRecord));
}

FriendPtr FriendSymbol::friendRecord() const { return SymbolHelper::refererAs<Friend>(*this); }

}  // namespace orvo
