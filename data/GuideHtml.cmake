# Makes the user's guide as one HTML page from docs/guide.md (GitHub's
# Markdown, its tables too, through cmark-gfm), with its pictures beside it
# in images/ as the guide's links name them.
#   cmake -D CMARK=cmark-gfm -D INPUT=docs/guide.md -D IMAGES=docs/images -D OUTPUT=guide.html -P GuideHtml.cmake
execute_process(COMMAND ${CMARK} --extension table --extension autolink --to html ${INPUT}
                OUTPUT_VARIABLE body RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmark-gfm could not convert ${INPUT}")
endif()
file(STRINGS ${INPUT} title LIMIT_COUNT 1 REGEX "^# ")
string(REGEX REPLACE "^# " "" title "${title}")
file(WRITE ${OUTPUT} "<!DOCTYPE html>
<html lang=\"ru\">
<head>
<meta charset=\"utf-8\">
<title>${title}</title>
<style>
body { max-width: 60em; margin: 1em auto; padding: 0 1em; font-family: sans-serif; line-height: 1.4; }
img { max-width: 100%; border: 1px solid #ccc; }
table { border-collapse: collapse; }
th, td { border: 1px solid #ccc; padding: 0.2em 0.5em; vertical-align: top; }
pre { background: #f4f4f4; padding: 0.5em; overflow-x: auto; }
</style>
</head>
<body>
${body}</body>
</html>
")
get_filename_component(folder ${OUTPUT} DIRECTORY)
file(GLOB pictures ${IMAGES}/*.png)
file(COPY ${pictures} DESTINATION ${folder}/images)
