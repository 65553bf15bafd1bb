#!/usr/bin/env bash
# tools/wine-locale reads from the tree's Wine's locale.nls what Wine records for a Unix
# locale: the user locale's name from LC_MESSAGES, the ANSI and OEM code pages from LC_CTYPE,
# as Windows defines them; the language, country, script modifier and charset of the Unix
# name each count as Wine counts them, and a user locale that Wine does not know (C.UTF-8,
# unlike POSIX) is the system's. Wine 8 and 10 recorded the same in a prefix for every row
# here, installed or not. A name that Wine versions resolve differently is refused.
#   wine_locale_test.sh SOURCE_ROOT
set -u
root=$1
wine=$(
  # shellcheck source=tools/wine-select
  . "$root/tools/wine-select" 2>/dev/null && command -v wine
) || { echo "skip: the tree has no Wine (tools/setup without --build-only installs one)"; exit 77; }
nls=$("$root/tools/wine-layout" "$wine" | sed -n 's/^data //p')/nls/locale.nls

status=0
while read -r ctype messages want; do
  got=$("$root/tools/wine-locale" "$nls" "$ctype" "$messages" 2>&1)
  [ "$got" = "${want//_/ }" ] || { echo "fail: $ctype / $messages: '$got', want '${want//_/ }'"; status=1; }
done <<'EOF'
zh_CN.UTF-8      zh_CN.UTF-8      zh-CN_936,936
zh_TW.UTF-8      zh_TW.UTF-8      zh-TW_950,950
C.UTF-8          C.UTF-8          en-US_1252,437
POSIX            POSIX            en-US_1252,437
en_GB.UTF-8      en_GB.UTF-8      en-GB_1252,850
ja_JP.eucJP      ja_JP.eucJP      ja-JP_932,932
ru_RU.UTF-8      ru_RU.UTF-8      ru-RU_1251,866
sr_RS.UTF-8@latin sr_RS.UTF-8@latin sr-Latn-RS_1250,852
uz_UZ.UTF-8@cyrillic uz_UZ.UTF-8@cyrillic uz-Cyrl-UZ_1251,866
de_DE@euro       de_DE@euro       de-DE_1252,850
C.UTF-8          zh_CN.UTF-8      zh-CN_1252,437
zh_CN.UTF-8      C.UTF-8          zh-CN_936,936
zh_CN.UTF-8      POSIX            en-US_936,936
EOF
# A category of C without LC_ALL is no locale at all to Wine: the invariant one, English.
got=$(env -u LC_ALL "$root/tools/wine-locale" "$nls" zh_CN.UTF-8 C 2>&1)
[ "$got" = "en-US 936,936" ] || { echo "fail: zh_CN.UTF-8 / C without LC_ALL: '$got', want 'en-US 936,936'"; status=1; }
if got=$("$root/tools/wine-locale" "$nls" fr_XX.UTF-8 fr_XX.UTF-8 2>&1); then
  echo "fail: fr_XX.UTF-8, a name that Wine 8 takes as en-US and Wine 10 as French: '$got'"; status=1
fi
[ "$status" = 0 ] && echo "ok"
exit "$status"
