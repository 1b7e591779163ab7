/*
 * Presents an owner-drawn list box to accessibility clients as a list with one child id per row.
 * AnswerAccessibleRows builds a ListRowsAccessible for a client-area request and turns it into the
 * message's reply, after which clients keep the object alive by reference count. Child ids are
 * sorted into the list itself and its rows by IsSelf and Row, and the list box is then asked by
 * message, so answers follow its present contents. Row names come from the caller's function,
 * while the parent and the list's own name come from the system's standard object.
 */
#include "winui/accessible_list.h"

#include <oleacc.h>

#include <atomic>
#include <utility>

// The interface's id is taken from its declaration: the IID_IAccessible of the
// import library resolves to a thunk, not to the id.
namespace gd::win {
namespace {

// One row is a simple element of the list: child ids 1..count stand for rows
// 0..count-1, CHILDID_SELF for the list itself.
class ListRowsAccessible final : public IAccessible {
 public:
  // The system's standard object for the same window answers what does not concern rows. If it
  // cannot be made, standard_ stays null and the methods that lean on it return S_FALSE.
  ListRowsAccessible(HWND list, AccessibleRows rows) : list_(list), rows_(std::move(rows)) {
    CreateStdAccessibleObject(list, OBJID_CLIENT, __uuidof(IAccessible), reinterpret_cast<void**>(&standard_));
  }
  ~ListRowsAccessible() {
    if (standard_) standard_->Release();
  }

  // IUnknown
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** out) override {
    if (!out) return E_POINTER;
    // IAccessible derives from IDispatch and that from IUnknown in a single line, so one pointer
    // serves the three ids. The reference added here belongs to the caller.
    if (id == IID_IUnknown || id == IID_IDispatch || id == __uuidof(IAccessible)) {
      *out = static_cast<IAccessible*>(this);
      AddRef();
      return S_OK;
    }
    *out = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
  ULONG STDMETHODCALLTYPE Release() override {
    const ULONG left = --references_;
    // The count was copied to a local first because no member may be read after the delete.
    if (left == 0) delete this;
    return left;
  }

  // IDispatch: clients reach the object through its interface only.
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
    if (count) *count = 0;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override {
    return E_NOTIMPL;
  }

  // IAccessible
  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
    if (!Alive()) return CO_E_OBJNOTCONNECTED;
    return standard_ ? standard_->get_accParent(parent) : S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override {
    if (!count) return E_POINTER;
    if (!Alive()) return CO_E_OBJNOTCONNECTED;
    *count = static_cast<long>(RowCount());
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** out) override {
    if (!out) return E_POINTER;
    *out = nullptr;
    return Row(child) ? S_FALSE : E_INVALIDARG;  // rows are simple elements
  }
  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
    if (!name) return E_POINTER;
    *name = nullptr;
    if (!Alive()) return CO_E_OBJNOTCONNECTED;
    if (IsSelf(child)) return standard_ ? standard_->get_accName(child, name) : S_FALSE;
    const std::optional<size_t> row = Row(child);
    if (!row) return E_INVALIDARG;
    // Reached only with a live window and a row in range, so what the name function captures must
    // last as long as the list window. The client frees the returned string.
    const std::wstring text = rows_.name(*row);
    *name = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    return *name ? S_OK : E_OUTOFMEMORY;
  }
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
    if (!value) return E_POINTER;
    *value = nullptr;
    // A valid id without a value gives S_FALSE, kept apart from E_INVALIDARG for an id that names
    // nothing; get_accDescription shares this answer.
    return IsSelf(child) || Row(child) ? S_FALSE : E_INVALIDARG;
  }
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* text) override { return get_accValue(child, text); }
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
    if (!role) return E_POINTER;
    if (!IsSelf(child) && !Row(child)) return E_INVALIDARG;
    role->vt = VT_I4;
    role->lVal = IsSelf(child) ? ROLE_SYSTEM_LIST : ROLE_SYSTEM_LISTITEM;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
    if (!state) return E_POINTER;
    if (!Alive()) return CO_E_OBJNOTCONNECTED;
    state->vt = VT_I4;
    if (IsSelf(child)) {
      state->lVal = STATE_SYSTEM_FOCUSABLE | (GetFocus() == list_ ? STATE_SYSTEM_FOCUSED : 0) |
                    (IsWindowVisible(list_) ? 0 : STATE_SYSTEM_INVISIBLE);
      return S_OK;
    }
    const std::optional<size_t> row = Row(child);
    if (!row) return E_INVALIDARG;
    long flags = STATE_SYSTEM_SELECTABLE | STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_MULTISELECTABLE |
                 STATE_SYSTEM_EXTSELECTABLE;
    // LB_GETSEL gives a positive number for a selected row and the negative LB_ERR on failure, so
    // a plain test for non-zero would report a failed query as selected.
    if (SendMessageW(list_, LB_GETSEL, *row, 0) > 0) flags |= STATE_SYSTEM_SELECTED;
    if (GetFocus() == list_ && static_cast<size_t>(SendMessageW(list_, LB_GETCARETINDEX, 0, 0)) == *row) {
      flags |= STATE_SYSTEM_FOCUSED;
    }
    RECT shown{}, client{};
    SendMessageW(list_, LB_GETITEMRECT, *row, reinterpret_cast<LPARAM>(&shown));
    GetClientRect(list_, &client);
    RECT both{};
    // Any overlap counts as visible: in a client area 100 high, a row from 90 to 110 gets neither
    // flag, while one from 100 to 120 gets both.
    if (!IntersectRect(&both, &shown, &client)) flags |= STATE_SYSTEM_INVISIBLE | STATE_SYSTEM_OFFSCREEN;
    state->lVal = flags;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT, BSTR* help) override {
    if (help) *help = nullptr;
    return S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT, long* topic) override {
    if (file) *file = nullptr;
    if (topic) *topic = 0;
    return S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* keys) override {
    if (keys) *keys = nullptr;
    return IsSelf(child) && standard_ ? standard_->get_accKeyboardShortcut(child, keys) : S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override {
    if (!focus) return E_POINTER;
    if (!Alive()) return CO_E_OBJNOTCONNECTED;
    focus->vt = VT_EMPTY;
    if (GetFocus() != list_) return S_FALSE;
    const LRESULT caret = SendMessageW(list_, LB_GETCARETINDEX, 0, 0);
    focus->vt = VT_I4;
    // Child ids are one above row numbers: caret index 2 in a list of 3 gives id 3. An empty list
    // or LB_ERR gives the list itself.
    focus->lVal = caret >= 0 && static_cast<size_t>(caret) < RowCount() ? static_cast<long>(caret) + 1 : CHILDID_SELF;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selection) override {
    if (!selection) return E_POINTER;
    if (!Alive()) return CO_E_OBJNOTCONNECTED;
    selection->vt = VT_EMPTY;
    const LRESULT first = SendMessageW(list_, LB_GETCURSEL, 0, 0);
    // The current row among the selected ones; clients read the others' states.
    if (first < 0) return S_FALSE;
    selection->vt = VT_I4;
    selection->lVal = static_cast<long>(first) + 1;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
    if (!action) return E_POINTER;
    *action = nullptr;
    if (!Row(child)) return S_FALSE;
    *action = SysAllocString(L"Double Click");
    return S_OK;
  }
  // Flags are tried in the order take, add, remove, and the first match decides the selection. The
  // list box sends its owner no LBN_SELCHANGE for changes made by message, so one is sent by hand
  // at the end.
  HRESULT STDMETHODCALLTYPE accSelect(long how, VARIANT child) override {
    if (!Alive()) return CO_E_OBJNOTCONNECTED;
    const std::optional<size_t> row = Row(child);
    if (!row) return E_INVALIDARG;
    if (how & SELFLAG_TAKEFOCUS) SetFocus(list_);
    if (how & SELFLAG_TAKESELECTION) {
      SendMessageW(list_, LB_SETSEL, FALSE, -1);
      SendMessageW(list_, LB_SETSEL, TRUE, static_cast<LPARAM>(*row));
    } else if (how & SELFLAG_ADDSELECTION) {
      SendMessageW(list_, LB_SETSEL, TRUE, static_cast<LPARAM>(*row));
    } else if (how & SELFLAG_REMOVESELECTION) {
      SendMessageW(list_, LB_SETSEL, FALSE, static_cast<LPARAM>(*row));
    }
    SendMessageW(list_, LB_SETCARETINDEX, *row, FALSE);
    // The list's owner hears of it as of a click.
    SendMessageW(GetParent(list_), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(list_), LBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(list_));
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height, VARIANT child) override {
    if (!left || !top || !width || !height) return E_POINTER;
    if (!Alive()) return CO_E_OBJNOTCONNECTED;
    RECT area{};
    if (IsSelf(child)) {
      GetClientRect(list_, &area);
    } else if (const std::optional<size_t> row = Row(child)) {
      SendMessageW(list_, LB_GETITEMRECT, *row, reinterpret_cast<LPARAM>(&area));
    } else {
      return E_INVALIDARG;
    }
    // List box rectangles are in client coordinates, but accessibility clients expect screen ones.
    // The 2 treats the rectangle as its two corners.
    MapWindowPoints(list_, nullptr, reinterpret_cast<POINT*>(&area), 2);
    *left = area.left;
    *top = area.top;
    *width = area.right - area.left;
    *height = area.bottom - area.top;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override {
    if (!end) return E_POINTER;
    end->vt = VT_EMPTY;
    if (!Alive()) return CO_E_OBJNOTCONNECTED;
    const size_t count = RowCount();
    long target = 0;
    if (IsSelf(start)) {
      if (direction == NAVDIR_FIRSTCHILD && count > 0) target = 1;
      if (direction == NAVDIR_LASTCHILD && count > 0) target = static_cast<long>(count);
      // Reached for an empty list and for directions other than first and last child, which are
      // left to the standard object.
      if (target == 0) return standard_ ? standard_->accNavigate(direction, start, end) : S_FALSE;
    } else if (const std::optional<size_t> row = Row(start)) {
      const long id = static_cast<long>(*row) + 1;
      // With 3 rows, next from id 2 is row 1, and 1 + 1 < 3 gives id 3; from id 3 the test 2 + 1 <
      // 3 fails and the result is S_FALSE, so there is no wrap-around.
      if ((direction == NAVDIR_NEXT || direction == NAVDIR_DOWN) && *row + 1 < count) target = id + 1;
      if ((direction == NAVDIR_PREVIOUS || direction == NAVDIR_UP) && *row > 0) target = id - 1;
      if (target == 0) return S_FALSE;
    } else {
      return E_INVALIDARG;
    }
    end->vt = VT_I4;
    end->lVal = target;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* hit) override {
    if (!hit) return E_POINTER;
    hit->vt = VT_EMPTY;
    if (!Alive()) return CO_E_OBJNOTCONNECTED;
    POINT point{x, y};
    ScreenToClient(list_, &point);
    RECT client{};
    GetClientRect(list_, &client);
    if (!PtInRect(&client, point)) return S_FALSE;
    const LRESULT found = SendMessageW(list_, LB_ITEMFROMPOINT, 0, MAKELPARAM(point.x, point.y));
    hit->vt = VT_I4;
    hit->lVal = HIWORD(found) == 0 && LOWORD(found) < RowCount() ? static_cast<long>(LOWORD(found)) + 1 : CHILDID_SELF;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
    if (!Alive()) return CO_E_OBJNOTCONNECTED;
    const std::optional<size_t> row = Row(child);
    if (!row) return E_INVALIDARG;
    RECT area{};
    SendMessageW(list_, LB_GETITEMRECT, *row, reinterpret_cast<LPARAM>(&area));
    // Posted rather than sent, so the client's call returns without waiting for what the double
    // click sets off. The offset of 1 moves the point off the row's corner.
    PostMessageW(list_, WM_LBUTTONDBLCLK, 0, MAKELPARAM(area.left + 1, area.top + 1));
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE put_accValue(VARIANT, BSTR) override { return E_NOTIMPL; }

 private:
  // Clients may keep the object after the list is gone.
  bool Alive() const { return IsWindow(list_) != FALSE; }
  size_t RowCount() const {
    const LRESULT count = SendMessageW(list_, LB_GETCOUNT, 0, 0);
    return count > 0 ? static_cast<size_t>(count) : 0;
  }
  static bool IsSelf(const VARIANT& child) { return child.vt == VT_I4 && child.lVal == CHILDID_SELF; }
  // Turns a child id into a row number, checked against the list's present count: with 3 rows, id
  // 3 gives row 2, and ids 0 and 4 give nothing. A valid id may stop being so once rows are
  // removed.
  std::optional<size_t> Row(const VARIANT& child) const {
    if (child.vt != VT_I4 || child.lVal <= 0 || !Alive()) return std::nullopt;
    const auto row = static_cast<size_t>(child.lVal - 1);
    return row < RowCount() ? std::optional<size_t>(row) : std::nullopt;
  }

  // Starts at 1 for the creator, which has to release that reference once the reply is made.
  std::atomic<ULONG> references_{1};
  HWND list_;
  AccessibleRows rows_;
  IAccessible* standard_ = nullptr;
};

}  // namespace

std::optional<LRESULT> AnswerAccessibleRows(HWND list, WPARAM wp, LPARAM lp, const AccessibleRows& rows) {
  // The cast to LONG keeps the low 32 bits, so the negative OBJID_CLIENT matches whether or not a
  // 64-bit parameter was sign-extended. Without a name function the request falls back to the
  // system's answer.
  if (static_cast<LONG>(lp) != OBJID_CLIENT || !rows.name) return std::nullopt;
  auto* object = new ListRowsAccessible(list, rows);
  const LRESULT answer = LresultFromObject(__uuidof(IAccessible), wp, object);
  object->Release();  // the answer holds its own reference
  return answer;
}

}  // namespace gd::win
