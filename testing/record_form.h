#ifndef DS_TESTING_RECORD_FORM_H_
#define DS_TESTING_RECORD_FORM_H_

// RecordForm<Record> gives a structure's record form the calls of its class
// form, so that one test body, or one checking routine, drives both: the
// record is Init-ed on construction, Clear-ed on destruction (its owner's
// duty for a linked record), and each member call hands the record to the
// free function of the same name. It derives from the record, so the fields
// read as they do on the class: queue.Head, stack.Top.
//
//   RecordForm<LinkedQueueRec> queue;  // behaves as a LinkedQueue
//   queue.Enqueue(1);
//   EXPECT_EQ(queue.Head->Value, 1);
//
// A member is compiled only when it is called, so a record need offer only
// the free functions that its tests call.

namespace ds::testing {

namespace detail {

// Each forwards to the free function of the record's own type. A member of
// RecordForm could not make that call itself: inside the class, the name
// Insert finds the member Insert, and a name found as a class member is not
// looked up anywhere else. From here, outside the class, the unqualified call
// is looked up once Record is known, among the functions of Record's own
// namespace (argument-dependent lookup), however late its header was included.
template <typename Record>
void CallInit(Record* record) {
  Init(record);
}

template <typename Record>
void CallClear(Record* record) {
  Clear(record);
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
void CallReport(const Record* record) {
  Report(record);
}

}  // namespace detail

template <typename Record>
class RecordForm : public Record {
 public:
  RecordForm() : Record{} { detail::CallInit(AsRecord()); }
  ~RecordForm() { detail::CallClear(AsRecord()); }
  RecordForm(const RecordForm&) = delete;
  RecordForm& operator=(const RecordForm&) = delete;

  void Clear() { detail::CallClear(AsRecord()); }
  bool IsEmpty() const { return detail::CallIsEmpty(AsRecord()); }
  bool IsFull() const { return detail::CallIsFull(AsRecord()); }
  void Insert(int value) { detail::CallInsert(AsRecord(), value); }
  void Delete(int value) { detail::CallDelete(AsRecord(), value); }
  bool Search(int value) const { return detail::CallSearch(AsRecord(), value); }
  int Count() const { return detail::CallCount(AsRecord()); }
  void Reset() { detail::CallReset(AsRecord()); }
  bool IsEnd() const { return detail::CallIsEnd(AsRecord()); }
  int Read() const { return detail::CallRead(AsRecord()); }
  void Advance() { detail::CallAdvance(AsRecord()); }
  void Enqueue(int value) { detail::CallEnqueue(AsRecord(), value); }
  int Dequeue() { return detail::CallDequeue(AsRecord()); }
  int Front() const { return detail::CallFront(AsRecord()); }
  void Push(char value) { detail::CallPush(AsRecord(), value); }
  char Pop() { return detail::CallPop(AsRecord()); }
  char Peek() const { return detail::CallPeek(AsRecord()); }
  void Report() const { detail::CallReport(AsRecord()); }

 private:
  // The record itself, as its free functions take it.
  Record* AsRecord() { return this; }
  const Record* AsRecord() const { return this; }
};

}  // namespace ds::testing

#endif  // DS_TESTING_RECORD_FORM_H_
