// A two-factor verification code as it is typed: white space goes, and the
// field holds at most six characters; it can be sent at exactly six.
export const CODE_LENGTH = 6;

export function typedCode(text: string): string {
  return text.replace(/\s+/g, "").slice(0, CODE_LENGTH);
}

export function canVerify(code: string, busy: boolean): boolean {
  return !busy && code.length === CODE_LENGTH;
}
