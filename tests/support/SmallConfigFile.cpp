#include "support/SmallConfigFile.h"

#include <sstream>

#include "model/Cp1251.h"

namespace zhelvin::test {

namespace {

using namespace literals;

// The input's lines, in the order and spelling an installer might use.
constexpr std::string_view Input = R"(; склад на Лесной
oa-Склад
ks1-Ключ 1
ks2-Старый ключ шифрования файла конфигурации 2016
!!-1234
la3-Вход
lm3-4.30
xo-60
rm2-10.5
sn1-2.+79161234567
dn1-5.+79160000001
dn2-7.112
dn3-1.+79160000003
dn4-6.+79160000004
gs7-192,168,1,10.2000
gi-a1b2
cb1-12.*100#
ct2-50
)"_w;

// The saved lines without their padding: the factory defaults but for the
// lines above. The file names no version and its first line is a comment,
// so the version is "??????". "ks2" comes before "ks1" and is not cut although it is longer
// than 45; the dialling phones stand in the GSM page's order (duty,
// disarming, arming, a connected set, then the free ones); addresses, identifier and GPRS keys in their
// stored forms; the comment is gone.
constexpr std::string_view Saved = R"(Zhelvin-??????
fe
ks2-Старый ключ шифрования файла конфигурации 2016
ks1-Ключ 1
!!-1234
oa-Склад
cm-1.15
ca-3
sk-0
ci-0
lf-1
bv-1
eb-1
om-24
el-90
cd-1
la1-
la2-
la3-Вход
la4-
la5-
la6-
la7-
la8-
la9-
la10-
la11-
la12-
la13-
la14-
la15-
la16-
lm1-1.90
lm2-4.90
lm3-4.30
lm4-2.90
lm5-2.90
lm6-2.90
lm7-8.90
lm8-8.90
lm9-2.90
lm10-2.90
lm11-2.90
lm12-2.90
lm13-2.90
lm14-2.90
lm15-2.90
lm16-2.90
xo-60
rm1-4.90
rm2-10.5
rm3-0.90
rm4-0.90
br-0
sn1-2.+79161234567
sn2-.
sn3-.
sn4-.
sn5-.
sn6-.
sn7-.
sn8-.
sn9-.
su1-.
su2-.
su3-.
su4-.
su5-.
su6-.
su7-.
su8-.
su9-.
dn2-7.112
dn4-6.+79160000004
dn1-5.+79160000001
dn3-1.+79160000003
dn5-.
dn6-.
dn7-.
dn8-.
dn9-.
ua01-          .
ua02-          .
ua03-          .
ua04-          .
ua05-          .
ua06-          .
ua07-          .
ua08-          .
ua09-          .
ua10-          .
ua11-          .
ua12-          .
ua13-          .
ua14-          .
ua15-          .
ph1-
ph2-
sm-0
ga1-
ga2-
gl1-
gl2-
gp1-
gp2-
gs1-000,000,000,000.10001
gs2-000,000,000,000.10001
gs3-000,000,000,000.10001
gs4-000,000,000,000.10001
gs5-000,000,000,000.10001
gs6-000,000,000,000.10001
gs7-192,168,001,010.2000
gs8-000,000,000,000.10001
gs9-000,000,000,000.10001
gd-15.30
gt-5.2
gi-00000000A1B2
gk1-0000000000000000
gk2-0000000000000000
gk3-0000000000000000
gk4-0000000000000000
ie-0
ip1-000,000,000,000
ip2-000,000,000,000
ip3-000,000,000,000
cb1-12.*100#
cb2-0.
dp-0.1
lc-0
ds-0
es-1
em-0
sg-1
zn1-1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16
zn2-
zn3-
zn4-
zn5-
zn6-
zn7-
zn8-
zn9-
zn10-
zn11-
zn12-
zn13-
zn14-
zn15-
zn16-
ez-1
rz1-1
rz2-1
rz3-1
rz4-1
uz1-1
uz2-1
uz3-1
uz4-1
uz5-1
uz6-1
uz7-1
uz8-1
uz9-1
uz10-1
uz11-1
uz12-1
uz13-1
uz14-1
uz15-1
ms-0
tb-1
ma-
ct1-10
ct2-50
)"_w;

// Each line of the text ended by CR LF, first padded with blanks to `width` when shorter.
std::string Lines(std::string_view text, std::size_t width) {
  std::istringstream in{std::string(text)};
  std::string file;
  for (std::string line; std::getline(in, line);) {
    if (line.size() < width) line.append(width - line.size(), ' ');
    file += line + "\r\n";
  }
  return file;
}

}  // namespace

std::string SmallConfigText() { return Lines(Input, 0); }

std::string SmallConfigSaved() { return Lines(Saved, 45); }

}  // namespace zhelvin::test
