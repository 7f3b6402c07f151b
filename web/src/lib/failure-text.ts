// The text a toast shows for a failed call: the failure's own message when
// it has one (the service's refusals carry theirs), else the caller's words.
export function failureText(error: unknown, fallback: string): string {
  return error instanceof Error && error.message !== "" ? error.message : fallback;
}
