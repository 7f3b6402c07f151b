// Passwords for new portal users: 16 characters from an alphabet without the
// letters and digits that are easy to mistake for each other (I, L, O, i, l,
// o, 0, 1). Each byte of the random source picks one character; bytes from
// 236 up are drawn again, so that every one of the 59 characters is equally
// likely (236 is the largest multiple of 59 below 256).
export const PORTAL_PASSWORD_ALPHABET = "ABCDEFGHJKMNPQRSTUVWXYZabcdefghjkmnpqrstuvwxyz23456789!@#$%";
export const PORTAL_PASSWORD_LENGTH = 16;

const ACCEPTED_BELOW = 256 - (256 % PORTAL_PASSWORD_ALPHABET.length);

export type RandomBytes = (count: number) => Uint8Array;

const cryptoBytes: RandomBytes = (count) => crypto.getRandomValues(new Uint8Array(count));

export function generatePortalPassword(randomBytes: RandomBytes = cryptoBytes): string {
  let password = "";
  while (password.length < PORTAL_PASSWORD_LENGTH) {
    for (const byte of randomBytes(PORTAL_PASSWORD_LENGTH - password.length)) {
      if (byte < ACCEPTED_BELOW) password += PORTAL_PASSWORD_ALPHABET[byte % PORTAL_PASSWORD_ALPHABET.length];
    }
  }
  return password;
}
