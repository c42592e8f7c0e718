#ifndef DS_SOUNDNESS_FORMS_H_
#define DS_SOUNDNESS_FORMS_H_

// One piece of checking code drives both forms of a structure. A class is
// used as it is; a record goes through RecordForm, which gives it the calls
// of a class by handing the record to its free functions. Fields(form) gives
// the fields, which bear the same names in both forms.

namespace ds::soundness {

namespace detail {

template <typename Record>
void CallInit(Record* record) {
  Init(record);
}

// Each calls the free function of the record's own type. The call is
// unqualified, so it is looked up by the record's type once that is known;
// inside RecordForm the member of the same name would hide it.
template <typename Record>
void CallInsert(Record* record, int value) {
  Insert(record, value);
}

template <typename Record>
void CallDelete(Record* record, int value) {
  Delete(record, value);
}

template <typename Record>
bool CallSearch(const Record* record, int value) {
  return Search(record, value);
}

template <typename Record>
int CallCount(const Record* record) {
  return Count(record);
}

template <typename Record>
void CallReset(Record* record) {
  Reset(record);
}

template <typename Record>
bool CallIsEnd(const Record* record) {
  return IsEnd(record);
}

template <typename Record>
int CallRead(const Record* record) {
  return Read(record);
}

template <typename Record>
void CallAdvance(Record* record) {
  Advance(record);
}

template <typename Record>
void CallEnqueue(Record* record, int value) {
  Enqueue(record, value);
}

template <typename Record>
int CallDequeue(Record* record) {
  return Dequeue(record);
}

template <typename Record>
int CallFront(const Record* record) {
  return Front(record);
}

template <typename Record>
void CallPush(Record* record, char value) {
  Push(record, value);
}

template <typename Record>
char CallPop(Record* record) {
  return Pop(record);
}

template <typename Record>
char CallPeek(const Record* record) {
  return Peek(record);
}

template <typename Record>
bool CallIsEmpty(const Record* record) {
  return IsEmpty(record);
}

template <typename Record>
bool CallIsFull(const Record* record) {
  return IsFull(record);
}

template <typename Record>
void CallClear(Record* record) {
  Clear(record);
}

template <typename Record>
void CallReport(const Record* record) {
  Report(record);
}

}  // namespace detail

template <typename Record>
class RecordForm {
 public:
  RecordForm() { detail::CallInit(&record_); }
  ~RecordForm() { detail::CallClear(&record_); }  // a linked record's owner frees its nodes
  RecordForm(const RecordForm&) = delete;
  RecordForm& operator=(const RecordForm&) = delete;

  // Only the calls that a record's free functions offer are ever instantiated.
  void Insert(int value) { return detail::CallInsert(&record_, value); }
  void Delete(int value) { return detail::CallDelete(&record_, value); }
  bool Search(int value) const { return detail::CallSearch(&record_, value); }
  int Count() const { return detail::CallCount(&record_); }
  void Reset() { return detail::CallReset(&record_); }
  bool IsEnd() const { return detail::CallIsEnd(&record_); }
  int Read() const { return detail::CallRead(&record_); }
  void Advance() { return detail::CallAdvance(&record_); }
  void Enqueue(int value) { return detail::CallEnqueue(&record_, value); }
  int Dequeue() { return detail::CallDequeue(&record_); }
  int Front() const { return detail::CallFront(&record_); }
  void Push(char value) { return detail::CallPush(&record_, value); }
  char Pop() { return detail::CallPop(&record_); }
  char Peek() const { return detail::CallPeek(&record_); }
  bool IsEmpty() const { return detail::CallIsEmpty(&record_); }
  bool IsFull() const { return detail::CallIsFull(&record_); }
  void Clear() { return detail::CallClear(&record_); }
  void Report() const { return detail::CallReport(&record_); }

  const Record& Fields() const { return record_; }

 private:
  Record record_{};
};

template <typename Class>
const Class& Fields(const Class& object) {
  return object;
}

template <typename Record>
const Record& Fields(const RecordForm<Record>& form) {
  return form.Fields();
}

}  // namespace ds::soundness

#endif  // DS_SOUNDNESS_FORMS_H_
